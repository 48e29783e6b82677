/*
 * Turns markup into spans, each with one style, in a single pass. At a "<", ParseRichText hands
 * what stands between the brackets to a StyleTracker, which keeps a stack of open values for each
 * kind of tag; a tag it accepts leaves no text behind. The style is read back only when a
 * character follows a tag, so a row of tags makes no empty spans. PlainText runs the same pass and
 * drops the styles.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <utility>

namespace lanternfold {
namespace {

// Keeps the search for a tag's end linear on a text full of stray "<".
constexpr std::size_t kLongestTag = 2048;
// Bounds the number as written, before "%" divides it: "1000%" passes and becomes 10, "1001%" is
// refused.
constexpr float kLargestLength = 1000;

std::optional<TextLength> ParseLength(std::string_view text) {
  float value = 0;
  const char* const end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  // from_chars also reads "nan" and "inf". The negated range check refuses both, since a NaN fails
  // every comparison.
  if (error != std::errc() || !(value >= 0 && value <= kLargestLength)) return std::nullopt;

  const std::string_view unit(rest, end);
  if (unit.empty()) return TextLength{value, false};
  if (unit == "%") return TextLength{value / 100, true};
  if (unit == "em") return TextLength{value, true};
  return std::nullopt;
}

std::optional<float> ParseAlpha(std::string_view text) {
  if (text.size() != 3 || text.front() != '#') return std::nullopt;
  // Black is put in front to make a full color, so "#80" is parsed as "#00000080" and just its
  // alpha is kept. Without the size check a bare "#" would pass as a six-digit color.
  const auto color = Color::Parse("#000000" + std::string(text.substr(1)));
  return color ? std::optional(color->a) : std::nullopt;
}

std::string_view Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

// The values of one kind of tag that are open, innermost last.
template <class T>
class OpenTags {
 public:
  // False when the tag is malformed.
  bool Apply(bool closes, const std::optional<T>& value) {
    // A closing tag ignores the value and counts as ours even with nothing open. An opening tag
    // without a value changes nothing, and the false result leaves it standing as text.
    if (closes) {
      if (!values_.empty()) values_.pop_back();
    } else if (value) {
      values_.push_back(*value);
    }
    return closes || value;
  }

  template <class Field>
  void CopyTo(Field& field) const {
    // With nothing open the field keeps the default that SpanStyle gave it.
    if (!values_.empty()) field = values_.back();
  }

 private:
  std::vector<T> values_;
};

class StyleTracker {
 public:
  // `tag` is what stands between the brackets. False when it is none of ours.
  bool Apply(std::string_view tag) {
    const bool closes = tag.starts_with('/');
    if (closes) tag.remove_prefix(1);
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));

    // These two compare the whole tag, so "<b=1>" is plain text. Each kind has its own stack, so
    // tags of different kinds may overlap without being nested.
    if (tag == "b") return bold_.Apply(closes, true);
    if (tag == "i") return italic_.Apply(closes, true);
    if (name == "alpha") return alpha_.Apply(closes, ParseAlpha(value));
    if (name == "color") return color_.Apply(closes, Color::Parse(value));
    if (name == "size") return size_.Apply(closes, ParseLength(value));
    if (name == "margin") return margin_.Apply(closes, ParseLength(value));
    if (name == "link") return link_.Apply(closes, std::string(value));
    return false;
  }

  SpanStyle Style() const {
    SpanStyle style;
    bold_.CopyTo(style.bold);
    italic_.CopyTo(style.italic);
    alpha_.CopyTo(style.alpha);
    color_.CopyTo(style.color);
    size_.CopyTo(style.size);
    margin_.CopyTo(style.margin);
    link_.CopyTo(style.link);
    return style;
  }

 private:
  OpenTags<bool> bold_, italic_;
  OpenTags<float> alpha_;
  OpenTags<Color> color_;
  OpenTags<TextLength> size_, margin_;
  OpenTags<std::string> link_;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup) {
  std::vector<TextSpan> spans;
  StyleTracker tracker;
  bool styleMayDiffer = true;

  while (!markup.empty()) {
    if (markup.front() == '<') {
      // Stops at either bracket: in "1 < 2 <i>" the search from the first "<" meets the second, so
      // the first is text and the tag is still found.
      const std::size_t end = markup.substr(0, kLongestTag).find_first_of("<>", 1);
      if (end != markup.npos && markup[end] == '>' && tracker.Apply(markup.substr(1, end - 1))) {
        markup.remove_prefix(end + 1);
        styleMayDiffer = true;
        continue;
      }
    }
    // The flag starts out set, so the first character makes the first span and spans.back() below
    // is valid.
    if (std::exchange(styleMayDiffer, false)) {
      SpanStyle style = tracker.Style();
      if (spans.empty() || spans.back().style != style) spans.push_back({{}, std::move(style)});
    }
    spans.back().text += markup.front();
    markup.remove_prefix(1);
  }
  return spans;
}

// A "<" that another one follows starts no tag, and an empty pair of bold tags changes no style.
std::string EscapeTags(std::string_view text) {
  // "<b>" becomes "<<b></b>b>", which parses back to the three characters "<b>".
  std::string markup;
  for (const char c : text) {
    markup += c;
    if (c == '<') markup += "<b></b>";
  }
  return markup;
}

std::string PlainText(std::string_view markup) {
  std::string text;
  for (const TextSpan& span : ParseRichText(markup)) text += span.text;
  return text;
}

}  // namespace lanternfold
