#pragma once

// Numbers of the texts and pictures of the project library.
namespace Morrowfell::ProjectTexts {

enum Text {
  project_information = 2000,
  construction_site = 2001,
  site = 2002,
  party = 2003,
  amendment = 2004,
  first_role = 2010,
  project_id_refused = 2030,
  role_code_refused = 2031,
  role_name_refused = 2032,
  revision_refused = 2033,
  made_by_refused = 2034,
  date_refused = 2035
};

enum Picture {
  project_information_bitmap = 2000,
  construction_site_bitmap = 2001,
  party_bitmap = 2002,
  amendment_bitmap = 2003,
  dropping_cursor = 2000,
  copying_cursor = 2001
};

}  // namespace Morrowfell::ProjectTexts
