// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text_file.h"

namespace {
// The default name appears in the reader's error messages, which later tests search for.
TTextReader Reader(const std::string& text, const std::string& name = "Kambariai/test.MG") {
  return TTextReader(std::vector<uint8_t>(text.begin(), text.end()), name);
}

std::vector<std::string> AllLines(TTextReader& r) {
  std::vector<std::string> lines;
  while (!r.Eof()) lines.push_back(r.ReadLine());
  return lines;
}
}  // namespace

TEST(StrToInt, AcceptsLeadingBlanksAndOneSign) {
  struct TCase {
    const char* text;
    int32_t value;
  };
  // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in
  // int32_t before negation.
  const TCase cases[] = {
      {"0", 0},           {"40", 40},           {"  7", 7},      {"-12", -12},
      {"+5", 5},          {"   -0", 0},         {"007", 7},      {"2147483647", 2147483647},
      {"-2147483648", int32_t(-2147483647 - 1)}, {" 4030", 4030},
  };
  for (const TCase& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RefusesEverythingElseQuotingTheText) {
  // Only leading spaces and one sign are allowed. A tab, a trailing or inner blank, a non-decimal
  // form or a value one past either int32 limit is refused.
  const char* cases[] = {"",   " ",   "12 ", "1 2", "-",          "+-1",         "--1",
                         "a",  "1a",  "0x1", "1.0", "2147483648", "-2147483649", "99999999999999999999",
                         "\t1", "- 1"};
  for (const char* text : cases) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      // The message quotes the text exactly as given, between „ and “, even when it is empty or
      // blank.
      EXPECT_EQ(std::string(e.what()), "„" + std::string(text) + "“ nėra sveikasis skaičius");
    }
  }
}

TEST(IntToStr, WritesPlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-45), "-45");
  EXPECT_EQ(IntToStr(65535), "65535");
}

TEST(SplitLines, EndsLinesAtLfAndDropsTheCrBeforeIt) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb\r", {"a\r", "b"}},  // only the CR just before the end of a line goes
      {"a\rb\n", {"a\rb"}},            // a lone CR ends no line
      {"\r\n\r\n", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(TextWriter, RightAlignsNumbersAndEndsLinesWithCrLf) {
  TTextWriter w;
  // Each width pads on the left: 40 fills its two columns and 5 becomes " 5", giving "40 5".
  w.WriteInt(40, 2);
  w.WriteInt(5, 2);
  w.WriteLine();
  // -3 in four columns is "  -3". 12345 overflows its four columns and 7 has no width, so they run
  // on as "123457".
  w.WriteInt(-3, 4);
  w.WriteInt(12345, 4);  // wider than the field: written whole
  w.WriteInt(7);
  w.WriteLine("x");
  EXPECT_EQ(w.Text(), "40 5\r\n  -3123457x\r\n");
}

TEST(TextReader, LineEnds) {
  struct TCase {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  };
  const TCase cases[] = {
      {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"CR alone", "ab\rcd\r", {"ab", "cd"}},
      {"lone LF", "ab\ncd\n", {"ab", "cd"}},
      {"LF mixed with CR LF", "ab\r\ncd\nef\r\n", {"ab", "cd", "ef"}},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
      {"empty LF line", "a\n\nb", {"a", "", "b"}},
      {"no final line end", "ab\r\ncd", {"ab", "cd"}},
      {"empty line", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"Ctrl+Z ends the file", "ab\r\nc\x1A" "d\r\ne\r\n", {"ab", "c"}},
      {"Ctrl+Z first", "\x1A" "ab\r\n", {}},
      {"empty file", "", {}},
  };
  for (const TCase& c : cases) {
    TTextReader r = Reader(c.text);
    EXPECT_EQ(AllLines(r), c.lines) << c.what;
  }
}

TEST(TextReader, FixedWidthReadsStopAtTheLineEnd) {
  TTextReader r = Reader("4030\r\nt 1f  t 3\r\n  12  -7\r\n");
  EXPECT_EQ(r.ReadInt(2), 40);
  EXPECT_EQ(r.ReadInt(2), 30);
  EXPECT_TRUE(r.Eoln());
  // Read stops at the line end without consuming it; only SkipLine moves on to the next line.
  EXPECT_EQ(r.Read(5), "");  // at the line end nothing more is read
  r.SkipLine();
  EXPECT_EQ(r.Read(3), "t 1");
  EXPECT_EQ(r.Read(3), "f  ");
  EXPECT_FALSE(r.Eoln());
  EXPECT_EQ(r.Read(10), "t 3");  // short read at the line end
  EXPECT_TRUE(r.Eoln());
  r.SkipLine();
  EXPECT_EQ(r.ReadInt(4), 12);
  EXPECT_EQ(r.ReadInt(4), -7);
  r.SkipLine();
  // A separate reader, so r is not moved. The field of width 4 holds only "5" before the line end.
  EXPECT_EQ(Reader("5\r\n").ReadInt(4), 5);  // a field cut by the line end still converts
  // After three lines r is at the end. There Eoln is also true, ReadLine returns an empty string
  // and SkipLine leaves the reader at Eof.
  EXPECT_TRUE(r.Eof());
  EXPECT_TRUE(r.Eoln());
  EXPECT_EQ(r.ReadLine(), "");
  r.SkipLine();
  EXPECT_TRUE(r.Eof());
}

TEST(TextReader, SkipLineSkipsTheRestOfTheLine) {
  TTextReader r = Reader("[zmones]\r\n 120  60\r\n");
  EXPECT_EQ(r.Read(1), "[");
  r.SkipLine();
  EXPECT_EQ(r.ReadLine(), " 120  60");
  EXPECT_TRUE(r.Eof());
}

TEST(TextReader, ConversionErrorsNameTheTextAndTheFile) {
  struct TCase {
    const char* text;
    bool wholeLine;
    size_t width;
    const char* quoted;
  };
  // With Ctrl+Z first, the field reads as empty, so the quoted text is „“ rather than the bytes
  // after it.
  const TCase cases[] = {
      {"12 \r\n", true, 0, "„12 “"},
      {"\r\n", true, 0, "„“"},
      {"1x34\r\n", false, 4, "„1x34“"},
      {"   \r\n", false, 3, "„   “"},
      {"\x1A" "12\r\n", false, 2, "„“"},
  };
  for (const TCase& c : cases) {
    TTextReader r = Reader(c.text, "Kambariai/bad.MG");
    try {
      if (c.wholeLine)
        r.ReadIntLine();
      else
        r.ReadInt(c.width);
      ADD_FAILURE() << "accepted " << c.quoted;
    } catch (const EConvertError& e) {
      const std::string message = e.what();
      // Only substrings are checked, so the wording around the quoted text and the file name may
      // change.
      EXPECT_NE(message.find(c.quoted), std::string::npos) << message;
      EXPECT_NE(message.find("Kambariai/bad.MG"), std::string::npos) << message;
    }
  }
}

TEST(TextReader, ReadsFilesAndNamesMissingOnes) {
  const std::string path = (std::filesystem::temp_directory_path() / "pelnorat_text_reader.MG").string();
  // The file is written in binary mode so its CR LF endings reach the reader unchanged.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("a\r\nb\r\n", f);
  std::fclose(f);
  TTextReader r(path);
  EXPECT_EQ(r.Name(), path);
  EXPECT_EQ(r.ReadLine(), "a");
  EXPECT_EQ(r.ReadLine(), "b");
  EXPECT_TRUE(r.Eof());
  // After removal, the same path must fail to open with an EInOutError whose message names the
  // path.
  std::remove(path.c_str());
  try {
    TTextReader missing(path);
    ADD_FAILURE() << "opened a missing file";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
}
