// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Failure.h"

#include "core/Causes.h"

Bilingual standardDescription(int number) {
    switch (number) {
        case Failure::InvalidArgument:
            return describe(Cause::InvalidArgument);
        case Failure::SubscriptOutOfRange:
            return describe(Cause::SubscriptOutOfRange);
        case Failure::TypeMismatch:
            return describe(Cause::TypeMismatch);
        case Failure::FileNotFound:
            return describe(Cause::NotFound);
        case Failure::InputPastEnd:
            return describe(Cause::InputPastEnd);
        case Failure::PathFileAccess:
            return describe(Cause::PathFileAccess);
        case Failure::OutOfMemory:
            return describe(Cause::OutOfMemory);
        case Failure::Internal:
            return describe(Cause::Internal);
        case Failure::BadFileFormat:
            return describe(Cause::InvalidFileFormat);
        case Failure::ClipboardLocked:
            return describe(Cause::ClipboardLocked);
        case Failure::ClipboardSilent:
            return describe(Cause::ClipboardSilent);
        case Failure::DialogCancelled:
            return describe(Cause::DialogCancelled);
        default:
            return describe(Cause::Unexpected);
    }
}

Failure Failure::of(int number) {
    return of(number, standardDescription(number));
}

Failure Failure::of(int number, const QString& description) {
    return Failure{number, description, QString()};
}

Failure Failure::of(int number, const Bilingual& description) {
    return Failure{number, description.en, description.de};
}

QString Failure::describedIn(int sprache) const {
    return sprache == 1 && !descriptionDe.isEmpty() ? descriptionDe : description;
}
