/*
 * Holds the revision letter, author and date of an amendment and lets each change only through a
 * setter that first asks the matching validity test. A refused value raises an Error whose wording
 * comes from the library's string table; for the revision and the date, the <Value/> mark in it is
 * replaced by the input made readable. IsValid puts the stored fields through the same tests, so
 * the setters and the check of the whole object cannot disagree.
 */
#include <project/Amendment.h>

#include <project/ProjectDLL.h>
#include <platform/Error.h>

#include "ProjectTexts.h"

#include <cstdio>
#include <ctime>

namespace Morrowfell {

using namespace ProjectTexts;

namespace {

constexpr std::chrono::year_month_day first_date{std::chrono::year(1900), std::chrono::January, std::chrono::day(1)};
constexpr std::chrono::year_month_day last_date{std::chrono::year(2200), std::chrono::December, std::chrono::day(31)};

// YYYY-MM-DD from the fields as they are, so that an impossible date is shown as it was entered.
std::string DateText(const std::chrono::year_month_day& date) {
  // Even impossible fields fit: a year goes down to -32767 and month and day hold at most 255, so
  // "-32767-255-255" needs 14 characters and the terminator.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

// A refused character as the message shows it: printable ASCII as it is, anything else (a control
// character, a lone byte of a multi-byte sequence) as \xNN, so that the text stays whole and readable.
std::string CharacterText(char c) {
  // Without this cast a byte such as 0xE9 could be a negative char, and %X would print it
  // sign-extended.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7F) {
    return std::string(1, c);
  }
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  return text;
}

}  // namespace

Amendment::Amendment(const std::string& name, const std::string& notes) : ItemOf(name, notes), date_(Today()) {}

char Amendment::Revision() const { return revision_; }

bool Amendment::IsValidRevision(char revision) const { return revision == ' ' || (revision >= 'A' && revision <= 'Z'); }

void Amendment::SetRevision(char revision) {
  if (!IsValidRevision(revision)) {
    throw Error(ProjectDLL::Instance().LoadString(revision_refused)).Replace("<Value/>", CharacterText(revision));
  }
  revision_ = revision;
}

std::string Amendment::MadeBy() const { return made_by_; }

bool Amendment::IsValidMadeBy(const std::string& author) const { return IsOneShortLine(author); }

void Amendment::SetMadeBy(const std::string& author) {
  if (!IsValidMadeBy(author)) {
    throw Error(ProjectDLL::Instance().LoadString(made_by_refused));
  }
  made_by_ = author;
}

Amendment::Date_t Amendment::Date() const { return date_; }

// The comparison goes field by field, so 2023-02-29 lies between the limits; only ok() rejects it.
bool Amendment::IsValidDate(const Date_t& date) const { return date.ok() && first_date <= date && date <= last_date; }

void Amendment::SetDate(const Date_t& date) {
  if (!IsValidDate(date)) {
    throw Error(ProjectDLL::Instance().LoadString(date_refused)).Replace("<Value/>", DateText(date));
  }
  date_ = date;
}

Amendment::Date_t Amendment::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 give January 2026.
  return Date_t{std::chrono::year(local.tm_year + 1900), std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

std::string Amendment::DefaultName() const { return ProjectDLL::Instance().LoadString(amendment); }
std::string Amendment::Type() const { return ProjectDLL::Instance().LoadString(amendment); }

BitmapResource Amendment::TypeImage(bool large) const {
  return BitmapResource(amendment_bitmap, ProjectDLL::Instance(), large);
}

bool Amendment::IsValid() const { return IsValidRevision(revision_) && IsValidMadeBy(made_by_) && IsValidDate(date_); }

}  // namespace Morrowfell
