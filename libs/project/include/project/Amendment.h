#pragma once

#include <project/ProjectInfo.h>

#include <chrono>
#include <string>

namespace Morrowfell {

// One amendment of the project documents: revision letter, author and date.
class Amendment : public ItemOf<Amendment, ProjectInfo, ProjectInfo> {
 public:
  using Date_t = std::chrono::year_month_day;

  // The date defaults to today's local date.
  Amendment(const std::string& name, const std::string& notes);

  // A blank or a capital letter A to Z.
  char Revision() const;
  void SetRevision(char revision);
  bool IsValidRevision(char revision) const;

  std::string MadeBy() const;
  // One line of at most 40 characters; otherwise an Error, unchanged.
  void SetMadeBy(const std::string& author);
  bool IsValidMadeBy(const std::string& author) const;

  Date_t Date() const;
  // A valid calendar date from 1900-01-01 to 2200-12-31; otherwise an Error, unchanged.
  void SetDate(const Date_t& date);
  bool IsValidDate(const Date_t& date) const;

  // Today's date on the local calendar.
  static Date_t Today();

  std::string DefaultName() const override;
  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

  bool IsValid() const override;

 private:
  char revision_ = ' ';
  std::string made_by_;
  Date_t date_;
};

}  // namespace Morrowfell
