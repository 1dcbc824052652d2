// What the core says when a command fails. Its text is Windows-1250 bytes,
// like every text of the core: the type says so, and each front end converts
// it once, at its edge (the window decodes it, the command line turns it into
// UTF-8). A failure about a data file also carries that file's path.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace data {

class THiba : public std::exception {
 public:
  explicit THiba(std::string Cp1250Szoveg, std::string Utvonal = {})
      : Szoveg(std::move(Cp1250Szoveg)), Ut(std::move(Utvonal)) {}

  // The text, Windows-1250 bytes.
  const std::string& Cp1250() const noexcept { return Szoveg; }
  // The data file the failure is about; empty when it is about none.
  const std::string& Utvonal() const noexcept { return Ut; }
  // The Windows-1250 text, for diagnostics; a front end shows Cp1250() converted.
  const char* what() const noexcept override { return Szoveg.c_str(); }

 private:
  std::string Szoveg;
  std::string Ut;
};

}  // namespace data
