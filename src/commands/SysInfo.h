// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Platform;
class RegistrySource;

// Starts the system information tool on its own, from the first registry place that names
// it; the About window stays open and nothing waits for the tool. When no place names it, or
// the tool cannot be started, says so in a message box titled with the application title.
void StartSysInfo(RegistrySource& registry, Platform& platform);
