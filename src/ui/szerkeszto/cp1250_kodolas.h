// The editor's Windows-1250 texts both ways, by the register's one table and
// text check (nyilvantartas/cp1250_szoveg.h). A field's bytes become the text
// its editor starts with, one character a byte (a control byte or one of the
// five bytes Windows-1250 leaves undefined as the control character of that
// number), so that a text left as it was gives its own bytes back; a typed
// text becomes bytes only when every character has a Windows-1250 byte,
// never approximated.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

QString SzerkesztoSzoveg(std::string_view Bajtok);

// The bytes of Szoveg; nothing when a character has no Windows-1250 byte,
// and then Hibas (when given) is that character.
std::optional<std::string> Cp1250Kodolas(const QString& Szoveg, char32_t* Hibas = nullptr);

// Whether the character has a Windows-1250 byte.
bool Cp1250Betu(QChar Betu);
// A control character (C0, DEL or C1): it has a byte but is not typed into a field.
bool VezerloBetu(QChar Betu);

}  // namespace ui
