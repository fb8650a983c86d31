#pragma once
// How values are shown to the operator and read back from what the operator types: amounts and
// dates in the regional settings of the system, Turkish where the system has none (the C/POSIX
// locale). Grids, boxes, calendars and printed reports all use these; the CSV export and SQL
// statements keep forms of their own.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>

#include "frame/dataset.h"

namespace frame {

// The system's regional settings, or Turkish (Turkey) where the system has none.
QLocale regionalLocale();

// Dates as the regional settings order and separate them, with two-digit days and months and
// four-digit years (Turkish: "dd.MM.yyyy").
QString regionalDateFormat();
// The input pattern of a date box in `format`: a digit place for each day, month and year
// letter, every other character a separator of its own; empty places show kEmptyDatePlace.
inline constexpr QChar kEmptyDatePlace = u'_';
QString dateInputMask(const QString &format);
// The date a box in that pattern shows: invalid while a place is empty or the digits name no
// day of the calendar (31.02.2026).
QDate patternDate(const QString &shown, const QString &format);

// A date typed in the regional form, days and months with one or two digits ("05.03.2026",
// "5.3.2026"), or as "2026-03-05". An invalid date when the text is neither or names no day
// of the calendar (31.02.2026).
QDate readDate(const QString &text);

// An amount as the operator sees it: the regional form with `minDecimals` to four decimals.
QString amountText(const Amount &a, int minDecimals = 2);

// The text a control shows for a value of a field of this kind: amounts with two to four
// decimals and dates in the regional form; NULL as nothing.
QString displayText(const QVariant &v, FieldKind kind);
// The value a field of this kind takes for what the operator typed: an amount as its exact
// decimal text, a date as a date, an empty text as NULL, other kinds as typed. Throws
// EConvertError with a Turkish message for an amount or a date it cannot read.
QVariant typedValue(const QString &text, FieldKind kind);

} // namespace frame
