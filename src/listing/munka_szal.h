// A thread of its own that does one task at a time for its owner, who does
// its own part meanwhile and then waits for it: started once, it waits
// between tasks, and ends with its owner. So a long search shares its work
// without starting a thread for each part of it.
//
//   TMunkaSzal Szal;
//   Szal.Indit([&] { Masik = Szakaszonkent(...); });  // on the thread
//   Sajat = Szakaszonkent(...);                        // meanwhile here
//   if (std::exception_ptr Hiba = Szal.Var()) ...    // the task is done
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace listing {

class TMunkaSzal {
 public:
  TMunkaSzal();
  // Ends the thread: a task still running is waited for (its owner tells it
  // to stop first), one not yet begun is dropped.
  ~TMunkaSzal();
  TMunkaSzal(const TMunkaSzal&) = delete;
  TMunkaSzal& operator=(const TMunkaSzal&) = delete;

  // Feladat runs on the thread; the task before it has been waited for.
  void Indit(std::function<void()> Feladat);
  // Waits for the task started last: what it threw, or nothing.
  [[nodiscard]] std::exception_ptr Var();

 private:
  void Futas();

  std::mutex Zar;
  std::condition_variable Jelzes;   // a task given, a task done, the end
  std::function<void()> Kovetkezo;  // a task not yet begun
  bool Kesz = true;                 // the task started last is done
  bool Vege = false;
  std::exception_ptr Hiba;
  std::thread Szal;  // last: started when everything above is in place
};

}  // namespace listing
