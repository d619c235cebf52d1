// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messages.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <unordered_map>
#include <utility>

namespace {

// A catalogue: the translations by their Lithuanian text (a text with plural
// forms holds its forms one after the other, each ended by a zero byte), and
// the rule that picks a form.
struct TCatalogue {
  // Each key is an original text up to its first zero byte, so a text with plural forms is keyed
  // by its first form; the value is the whole translation, its forms still separated by zero
  // bytes.
  std::unordered_map<std::string, std::string> texts;
  // The Plural-Forms header value as read; it is empty when the header lacks it, and then
  // PluralForm returns -1 and TrN falls back to the written text.
  std::string pluralRule;
};

// A function-local static built on first use. UseCatalogue and UseNoCatalogue replace it whole by
// assignment, so readers see either the old catalogue or the new one.
TCatalogue& InUse() {
  static TCatalogue catalogue;
  return catalogue;
}

// A Plural-Forms expression, read as C reads it: n, numbers, ! * / % + - < <=
// > >= == != && || ?: and brackets. A fault leaves `ok` false.
class TPluralExpression {
 public:
  // Keeps only a view of the text, so the text must outlive the expression.
  TPluralExpression(std::string_view text, int64_t n) : text_(text), n_(n) {}

  // Parses and evaluates in one pass and succeeds only when nothing is left over; for example
  // "n%10==1 x" fails because "x" remains after the comparison.
  bool Evaluate(int64_t& value) {
    value = Choice();
    Skip();
    return ok_ && at_ == text_.size();
  }

 private:
  void Skip() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n')) ++at_;
  }
  // Blanks are skipped even when the token does not match; they would be skipped again by the next
  // attempt anyway.
  bool Take(std::string_view token) {
    Skip();
    if (text_.substr(at_, token.size()) != token) return false;
    // "<" is not the start of "<=", nor "!" of "!=".
    if (token.size() == 1 && (token == "<" || token == ">" || token == "!" || token == "=") &&
        at_ + 1 < text_.size() && text_[at_ + 1] == '=')
      return false;
    at_ += token.size();
    return true;
  }
  // Right-associative: "a ? b : c ? d : e" nests in the else branch. Both branches are parsed and
  // evaluated, because the text must be consumed, so a zero divisor in either one faults the whole
  // rule.
  int64_t Choice() {
    const int64_t test = Or();
    if (!Take("?")) return test;
    const int64_t yes = Choice();
    if (!Take(":")) ok_ = false;
    const int64_t no = Choice();
    return test != 0 ? yes : no;
  }
  int64_t Or() {
    int64_t v = And();
    while (Take("||")) v = (And() != 0) || (v != 0);
    return v;
  }
  int64_t And() {
    int64_t v = Equality();
    while (Take("&&")) v = (Equality() != 0) && (v != 0);
    return v;
  }
  int64_t Equality() {
    int64_t v = Relation();
    for (;;) {
      if (Take("=="))
        v = v == Relation();
      else if (Take("!="))
        v = v != Relation();
      else
        return v;
    }
  }
  // "<=" and ">=" are tried first; Take also refuses a bare "<" or ">" when "=" follows it.
  int64_t Relation() {
    int64_t v = Sum();
    for (;;) {
      if (Take("<="))
        v = v <= Sum();
      else if (Take(">="))
        v = v >= Sum();
      else if (Take("<"))
        v = v < Sum();
      else if (Take(">"))
        v = v > Sum();
      else
        return v;
    }
  }
  int64_t Sum() {
    int64_t v = Product();
    for (;;) {
      if (Take("+"))
        v = v + Product();
      else if (Take("-"))
        v = v - Product();
      else
        return v;
    }
  }
  // A "/" or "%" by zero faults and returns at once, leaving the rest of the text unread, so
  // Evaluate fails too.
  int64_t Product() {
    int64_t v = Unary();
    for (;;) {
      const bool times = Take("*");
      const bool divide = !times && Take("/");
      const bool rest = !times && !divide && Take("%");
      if (!times && !divide && !rest) return v;
      const int64_t w = Unary();
      if (times) {
        v = v * w;
      } else if (w == 0) {
        ok_ = false;
        return 0;
      } else {
        v = divide ? v / w : v % w;
      }
    }
  }
  int64_t Unary() {
    // Yields 1 for 0 and 0 for anything else; "!=" never reaches this point because Take refuses
    // "!" before "=".
    if (Take("!")) return Unary() == 0;
    return Primary();
  }
  int64_t Primary() {
    Skip();
    if (Take("(")) {
      const int64_t v = Choice();
      if (!Take(")")) ok_ = false;
      return v;
    }
    if (Take("n")) return n_;
    // Digit reading stops once the value reaches 1000000000, so v * 10 cannot overflow. For
    // "12345678901", 1234567890 is read and the trailing "1" is left unparsed, which makes
    // Evaluate fail.
    if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      int64_t v = 0;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && v < 1000000000)
        v = v * 10 + (text_[at_++] - '0');
      return v;
    }
    ok_ = false;
    return 0;
  }

  std::string_view text_;
  int64_t n_;
  size_t at_ = 0;
  bool ok_ = true;
};

// The value of "name=value;" in a Plural-Forms rule, up to the ';' or the end.
std::string_view RulePart(std::string_view rule, std::string_view name) {
  size_t at = 0;
  // Searches for the name at a boundary. In "nplurals=2; plural=n!=1;" the search for "plural"
  // first hits inside "nplurals" after an 'n', steps on, and then stops at the one after the
  // space.
  for (;;) {
    at = rule.find(name, at);
    if (at == std::string_view::npos) return {};
    // "plural=" must not be the tail of "nplurals=".
    if (at == 0 || rule[at - 1] == ' ' || rule[at - 1] == ';' || rule[at - 1] == '\t') break;
    ++at;
  }
  std::string_view rest = rule.substr(at + name.size());
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  // A name with no '=' after it yields an empty view, and an empty count fails Evaluate in
  // PluralForm.
  if (rest.empty() || rest.front() != '=') return {};
  rest.remove_prefix(1);
  return rest.substr(0, rest.find(';'));
}

// Reads 4 bytes in host order and reverses them when the catalogue's byte order differs; the
// caller must keep at + 4 within the bytes.
uint32_t Word(std::string_view bytes, size_t at, bool swapped) {
  uint32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  if (swapped) v = (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
  return v;
}

// The header's field `name` ("Plural-Forms"), without its line end.
std::string HeaderField(std::string_view header, std::string_view name) {
  // The header holds one "Name: value" per line. The name must match exactly and be followed
  // directly by ':'.
  size_t at = 0;
  while (at < header.size()) {
    const size_t end = std::min(header.find('\n', at), header.size());
    const std::string_view line = header.substr(at, end - at);
    if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
      std::string_view value = line.substr(name.size() + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      return std::string(value);
    }
    at = end + 1;
  }
  return "";
}

}  // namespace

// nplurals is evaluated as an expression too. With "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 :
// 1);" and n = 21, 21%10 is 1 and 21%100 is 21, so form 0 is returned.
int32_t PluralForm(std::string_view rule, int64_t n) {
  const std::string_view count = RulePart(rule, "nplurals");
  const std::string_view plural = RulePart(rule, "plural");
  int64_t forms = 0, form = 0;
  if (!TPluralExpression(count, n).Evaluate(forms) || plural.empty() ||
      !TPluralExpression(plural, n).Evaluate(form))
    return -1;
  if (forms < 1 || form < 0 || form >= forms) return -1;
  return int32_t(form);
}

std::string Tr(std::string_view lithuanian) {
  const TCatalogue& c = InUse();
  // Empty originals are never stored (they are the header), so an empty text skips the lookup.
  if (c.texts.empty() || lithuanian.empty()) return std::string(lithuanian);
  const auto found = c.texts.find(std::string(lithuanian));
  if (found == c.texts.end()) return std::string(lithuanian);
  // A text with forms asked for without a count takes its first.
  return found->second.substr(0, found->second.find('\0'));
}

// Looks the text up by `one`. A missing entry or an unreadable rule makes form -1, and then n == 1
// picks between the written texts.
std::string TrN(std::string_view one, std::string_view many, int64_t n) {
  const TCatalogue& c = InUse();
  const auto found = c.texts.empty() ? c.texts.end() : c.texts.find(std::string(one));
  const int32_t form = found == c.texts.end() ? -1 : PluralForm(c.pluralRule, n);
  if (form < 0) return std::string(n == 1 ? one : many);
  std::string_view forms = found->second;
  // Skips `form` zero-separated forms; for form 2 in "a\0b\0c" it skips "a" and "b" and returns
  // "c".
  for (int32_t i = 0; i < form; ++i) {
    const size_t end = forms.find('\0');
    // A catalogue with fewer forms than its rule gives: the written text stands.
    if (end == std::string_view::npos) return std::string(n == 1 ? one : many);
    forms.remove_prefix(end + 1);
  }
  return std::string(forms.substr(0, forms.find('\0')));
}

// The layout is a magic word at 0, a revision at 4 whose top 16 bits must be 0, the count at 8,
// and the offsets of the original and translation tables at 12 and 16. Each table entry is 8
// bytes: a length, then an offset.
std::string UseCatalogue(std::string_view mo) {
  if (mo.size() < 28) return "katalogas per trumpas";
  bool swapped = false;
  if (Word(mo, 0, false) != 0x950412deu) {
    if (Word(mo, 0, true) != 0x950412deu) return "tai ne gettext katalogas";
    swapped = true;
  }
  if ((Word(mo, 4, swapped) >> 16) != 0) return "nežinoma katalogo versija";
  const uint64_t count = Word(mo, 8, swapped);
  const uint64_t originals = Word(mo, 12, swapped);
  const uint64_t translations = Word(mo, 16, swapped);
  // The sums are computed in 64 bits so that 32-bit values cannot wrap past the size check; count
  // * 8 is at most 2^35.
  if (originals + count * 8 > mo.size() || translations + count * 8 > mo.size()) return "katalogo lentelės už failo ribų";
  const auto text = [&](uint64_t table, uint64_t i, std::string_view& out) {
    const uint64_t length = Word(mo, size_t(table + i * 8), swapped);
    const uint64_t offset = Word(mo, size_t(table + i * 8 + 4), swapped);
    if (offset + length > mo.size()) return false;
    out = mo.substr(size_t(offset), size_t(length));
    return true;
  };
  TCatalogue read;
  for (uint64_t i = 0; i < count; ++i) {
    std::string_view original, translation;
    if (!text(originals, i, original) || !text(translations, i, translation)) return "katalogo tekstas už failo ribų";
    // The empty original is the header; its only use here is the Plural-Forms line.
    if (original.empty()) {
      read.pluralRule = HeaderField(translation, "Plural-Forms");
      continue;
    }
    // A text with forms is found by its first.
    read.texts[std::string(original.substr(0, original.find('\0')))] = std::string(translation);
  }
  // The catalogue in use is replaced only after every entry has been checked, so a failing
  // catalogue leaves the old one standing.
  InUse() = std::move(read);
  return "";
}

std::string LoadCatalogue(const std::string& path) {
  // Opened at its end, so tellg gives the file's size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return "katalogo „" + path + "“ atidaryti nepavyko";
  // A catalogue of a few hundred texts; anything much larger is not one.
  constexpr std::streamoff kMaxBytes = 4 << 20;
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxBytes) return "katalogas „" + path + "“ per didelis";
  std::string bytes(size_t(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return "katalogo „" + path + "“ perskaityti nepavyko";
  const std::string problem = UseCatalogue(bytes);
  return problem.empty() ? "" : "„" + path + "“: " + problem;
}

void UseNoCatalogue() { InUse() = TCatalogue{}; }

// A catalogue with nothing but a header counts as none.
bool CatalogueInUse() { return !InUse().texts.empty(); }
// Works in a single pass over the pattern. "{{" becomes "{", and "{k}" is replaced when k is
// between 1 and the number of values. Anything else, such as "{0}", "{x" or "{3}" with two values,
// is copied as written. For example, Fill("{2} iš {1}", {"a", "b"}) gives "b iš a".
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '{') {
      size_t end = i + 1;
      size_t number = 0;
      while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9') {
        number = number * 10 + static_cast<size_t>(pattern[end] - '0');
        ++end;
      }
      if (end > i + 1 && end < pattern.size() && pattern[end] == '}' && number >= 1 && number <= values.size()) {
        out += *(values.begin() + (number - 1));
        i = end;
        continue;
      }
    }
    out += c;
  }
  return out;
}
