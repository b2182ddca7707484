/*
 * Converts text between Windows-1252 bytes and Qt's UTF-16 one unit at a time, so the string made
 * from bytes has exactly as many units as there were bytes.
 */
#include "Texte.h"

#include "Windows1252.h"

namespace lettrane {

QString fromWindows1252(std::string_view octets) {
    QString texte(static_cast<qsizetype>(octets.size()), Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (const char octet : octets)
        *sortie++ = QChar(lettrane::windows1252::character(octet));
    return texte;
}

std::string toWindows1252(const QString& texte) {
    std::string octets;
    octets.reserve(static_cast<std::size_t>(texte.size()));
    // A surrogate pair is one character outside the code page: one "?".
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t unite = texte[i].unicode();
        if (QChar::isHighSurrogate(unite) && i + 1 < texte.size() &&
            QChar::isLowSurrogate(texte[i + 1].unicode()))
            ++i;
        // For a pair, unite still holds the high surrogate, which has no byte of its own.
        octets += lettrane::windows1252::byteOf(unite).value_or('?');
    }
    return octets;
}

} // namespace lettrane
