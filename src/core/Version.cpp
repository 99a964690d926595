#include "core/Version.h"

// ZOF_VERSION comes from the project's version in the build.
QString programVersion() {
    return QStringLiteral(ZOF_VERSION);
}
