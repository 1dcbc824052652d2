// The worker a long search shares its slices with: one thread of its own
// for every task, running while its owner does its part, a task's failure
// handed to whoever waits for it, and its end whether it ever ran a task.
#include "listing/munka_szal.h"

#include <gtest/gtest.h>

#include <future>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

TEST(MunkaSzalTest, RunsEveryTaskOnOneThreadOfItsOwn) {
  listing::TMunkaSzal Szal;
  std::set<std::thread::id> Szalak;
  for (int i = 0; i < 20; ++i) {
    Szal.Indit([&] { Szalak.insert(std::this_thread::get_id()); });
    EXPECT_EQ(Szal.Var(), nullptr);
  }
  ASSERT_EQ(Szalak.size(), 1u);
  EXPECT_NE(*Szalak.begin(), std::this_thread::get_id());
}

// The task waits for what the owner does after starting it.
TEST(MunkaSzalTest, TheTaskRunsWhileItsOwnerWorks) {
  listing::TMunkaSzal Szal;
  std::promise<int> Sajat;
  int Kapott = 0;
  Szal.Indit([&] { Kapott = Sajat.get_future().get(); });
  Sajat.set_value(7);
  EXPECT_EQ(Szal.Var(), nullptr);
  EXPECT_EQ(Kapott, 7);
}

TEST(MunkaSzalTest, AFailureGoesToTheWaiterAndTheNextTaskRuns) {
  listing::TMunkaSzal Szal;
  Szal.Indit([] { throw std::runtime_error("hiba"); });
  const std::exception_ptr Hiba = Szal.Var();
  ASSERT_NE(Hiba, nullptr);
  EXPECT_THROW(std::rethrow_exception(Hiba), std::runtime_error);
  bool Futott = false;
  Szal.Indit([&] { Futott = true; });
  EXPECT_EQ(Szal.Var(), nullptr);
  EXPECT_TRUE(Futott);
}

TEST(MunkaSzalTest, EndsWithOrWithoutATask) {
  { listing::TMunkaSzal Soha; }
  listing::TMunkaSzal Szal;
  Szal.Indit([] {});
  EXPECT_EQ(Szal.Var(), nullptr);
}

}  // namespace
