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

// The bytes of UTF-8 the character at `i` takes (a pair: 4; half a pair counts as the 3 of the
// replacement character it would become).
inline int utf8Bytes(const QString &text, qsizetype i) {
  if (pairAt(text, i))
    return 4;
  const char16_t c = text.at(i).unicode();
  return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

// Cuts `text` to at most `characters` whole characters and `bytes` bytes of UTF-8 (0: no such
// limit). What goes is what stands just before `pos` (what was just typed or pasted), whole
// characters only; where that is not enough, the end of the text. Gives where `pos` stands
// afterwards.
inline qsizetype cutToLimit(QString &text, qsizetype pos, int characters, int bytes) {
  if (characters <= 0 && bytes <= 0)
    return pos;
  qint64 count = 0, size = 0;
  for (qsizetype i = 0; i < text.size(); i += pairAt(text, i) ? 2 : 1) {
    ++count;
    size += utf8Bytes(text, i);
  }
  const auto over = [&] { return (characters > 0 && count > characters) || (bytes > 0 && size > bytes); };
  if (!over())
    return pos;
  const qsizetype at = qBound<qsizetype>(0, pos, text.size());
  qsizetype from = at;
  while (from > 0 && over()) {
    from = charactersBefore(text, from, 1);
    --count;
    size -= utf8Bytes(text, from);
  }
  if (!over()) {
    text.remove(from, at - from);
    return from;
  }
  // Even without what stands before `pos` the text is too long: it keeps its first characters.
  qint64 keptCount = 0, keptSize = 0;
  qsizetype end = 0;
  while (end < text.size()) {
    const int b = utf8Bytes(text, end);
    if ((characters > 0 && keptCount + 1 > characters) || (bytes > 0 && keptSize + b > bytes))
      break;
    ++keptCount;
    keptSize += b;
    end += pairAt(text, end) ? 2 : 1;
  }
  text.truncate(end);
  return qMin(at, end);
}

} // namespace frame
