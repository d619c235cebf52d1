#include "platform/messages.h"

#include <gtest/gtest.h>

TEST(Messages, FillPutsEachValueWhereItsNumberStands) {
  const struct {
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* filled;
  } cases[] = {
      {"Kambarys {1} iš {2}", {"3", "50"}, "Kambarys 3 iš 50"},
      {"Room {2} of {1}", {"50", "3"}, "Room 3 of 50"},      // a translation may turn the order
      {"{1}{1}", {"ab"}, "abab"},
      {"{{1}} stays", {"x"}, "{1}} stays"},                   // "{{" is a brace
      {"{3} and {0} and {} and {x}", {"a", "b"}, "{3} and {0} and {} and {x}"},  // no such value
      {"an open {1", {"a"}, "an open {1"},
      {"ąčęėįšųūž {1}", {"Ž"}, "ąčęėįšųūž Ž"},
      {"{10}", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Fill(c.pattern, c.values), c.filled);
  }
}
