#include "core/Failure.h"

QString standardDescription(int number) {
    switch (number) {
        case Failure::InvalidArgument:
            return QStringLiteral("Invalid procedure call or argument");
        case Failure::SubscriptOutOfRange:
            return QStringLiteral("Subscript out of range");
        case Failure::TypeMismatch:
            return QStringLiteral("Type mismatch");
        case Failure::FileNotFound:
            return QStringLiteral("File not found");
        case Failure::InputPastEnd:
            return QStringLiteral("Input past end of file");
        case Failure::PathFileAccess:
            return QStringLiteral("Path/File access error");
        case Failure::OutOfMemory:
            return QStringLiteral("Out of memory");
        case Failure::Internal:
            return QStringLiteral("Internal error");
        case Failure::BadFileFormat:
            return QStringLiteral("Invalid file format");
        case Failure::ClipboardLocked:
            return QStringLiteral("Can't open Clipboard");
        case Failure::DialogCancelled:
            return QStringLiteral("Cancel was selected.");
        default:
            return QStringLiteral("Unexpected error");
    }
}

Failure Failure::of(int number) {
    return Failure{number, standardDescription(number), QString()};
}

Failure Failure::of(int number, const QString& description) {
    return Failure{number, description, QString()};
}

Failure Failure::of(int number, const QString& description, const QString& descriptionDe) {
    return Failure{number, description, descriptionDe};
}

QString Failure::describedIn(int sprache) const {
    return sprache == 1 && !descriptionDe.isEmpty() ? descriptionDe : description;
}
