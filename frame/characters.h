#pragma once
// Texts walked by whole characters: a character outside the Basic Multilingual Plane (an emoji,
// say) is two UTF-16 units, a surrogate pair, and is never split or counted twice.
#include <QString>

namespace frame {

// Whether a whole surrogate pair starts at `i`.
inline bool pairAt(const QString &text, qsizetype i) {
  return i >= 0 && i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate();
}

// The number of whole characters of `text`.
inline int characterCount(const QString &text) {
  int n = 0;
  for (qsizetype i = 0; i < text.size(); i += pairAt(text, i) ? 2 : 1)
    ++n;
  return n;
}

// The position `count` whole characters before `pos` in `text`; 0 where there are fewer.
inline qsizetype charactersBefore(const QString &text, qsizetype pos, int count) {
  for (; count > 0 && pos > 0; --count)
    pos -= pairAt(text, pos - 2) ? 2 : 1;
  return pos;
}

// The position after the first `count` whole characters of `text`.
inline qsizetype afterCharacters(const QString &text, int count) {
  qsizetype pos = 0;
  for (; count > 0 && pos < text.size(); --count)
    pos += pairAt(text, pos) ? 2 : 1;
  return pos;
}

} // namespace frame
