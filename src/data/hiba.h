// What the core says when a command fails, and the one rule of the program's
// messages:
//
// - A message (a failure's text, a refusal, an import's problem, a report
//   of a journal) is UTF-8, written in the source as readable Hungarian: the
//   files are UTF-8. A front end shows it as it is: the window with
//   QString::fromUtf8, the command line by writing its bytes.
// - A failure is a THiba (or a type derived from it: a data file's
//   TFajlHiba, a cancel's TMegszakitva, ...), whatever room it comes from;
//   no front end tells one encoding from another by the failure's type.
// - What a message quotes gets into it as UTF-8 too: a record's text
//   decoded from Windows-1250, a CSV cell as the import quotes it. A path is
//   put in with its bytes as the file system has them; a failure about a
//   data file carries that path apart (Utvonal), and each front end shows it
//   as it shows every file name.
// - Windows-1250 is for record bytes only, and for the texts that stand in
//   the listings' output beside them (the page header, the summary's words):
//   those are written as \x escapes with their readable form beside.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace data {

class THiba : public std::exception {
 public:
  explicit THiba(std::string Uzenetszoveg, std::string Utvonal = {})
      : Uzenet(std::move(Uzenetszoveg)), Ut(std::move(Utvonal)) {}

  // The message, UTF-8.
  const std::string& Szoveg() const noexcept { return Uzenet; }
  // The data file the failure is about; empty when it is about none.
  const std::string& Utvonal() const noexcept { return Ut; }
  // The same message.
  const char* what() const noexcept override { return Uzenet.c_str(); }

 private:
  std::string Uzenet;
  std::string Ut;
};

}  // namespace data
