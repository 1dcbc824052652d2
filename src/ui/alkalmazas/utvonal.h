// A path between the window and the core: the core takes a path as the file
// system's bytes (std::string), the window holds it as a QString; QFile's
// encodeName and decodeName convert, as the system's locale says.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui {

std::string Utvonal(const QString& Ut);
QString UtvonalSzoveg(std::string_view Ut);

// The path's last name, as a message names the file: "lista.dat".
QString FajlNeve(std::string_view Ut);

}  // namespace ui
