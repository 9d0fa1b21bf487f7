/*
 * Moves a project's SpaceItems so that the entered point becomes the new origin, and sets the site
 * datum level. Execute presets the form, shows it, subtracts the entered x and y from each such
 * item and stores z last. Inside the form a row is a text and a unit, while lengths go in and out
 * in metres; the row's tag remembers the unit its number was last expressed in. If a step fails,
 * the moves already made are undone.
 */
#include <dialogs/DatumEditor.h>

#include <dialogs/WizardSupport.h>
#include <ui/CommandGuard.h>
#include <ui/NumberEdit.h>

#include <engineering/SpaceItem.h>
#include <morrowfell/Units.h>
#include <platform/Error.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>
#include <vector>

namespace Morrowfell {

namespace {

// Shared by all editors. An empty runner means that Execute shows the form with exec().
DatumEditor::Runner& CurrentRunner() {
  static DatumEditor::Runner runner;
  return runner;
}

// Each entry needs a factor in metres_. Metres() gives 0 for an unknown unit, and SetRowLength
// divides by that factor.
const char* const units[] = {"mm", "cm", "m", "in", "ft", "yd"};

// Enough digits that a length survives a change of unit and back, without the last digit's noise.
QString NumberText(double value) { return QString::number(value, 'g', 15); }

}  // namespace

// No parent: the editor's shared pointer alone owns the form.
TMfResetDatumBox::TMfResetDatumBox()
    : QDialog(nullptr),
      metres_{{"mm", 0.001}, {"cm", 0.01}, {"m", 1.0}, {"in", 0.0254}, {"ft", 0.3048}, {"yd", 0.9144}},
      rows_{{"X (Position)", nullptr, nullptr, 2},
            {"Y (Position)", nullptr, nullptr, 2},
            {"Z (Level)", nullptr, nullptr, 0}} {
  setWindowTitle("Reset Datum");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  resize(315, 163);
  auto* layout = new QVBoxLayout(this);
  name_label_ = new QLabel(
      "To reset the datum used throughout this project, enter the (x, y) co-ordinates of the new datum and click OK",
      this);
  name_label_->setObjectName("NameLabel");
  name_label_->setWordWrap(true);
  layout->addWidget(name_label_);

  auto* grid = new QFormLayout;
  grid->setLabelAlignment(Qt::AlignLeft);
  for (int row = 0; row < NoOfRows; ++row) {
    auto& controls = rows_[row];
    controls.number = new UI::NumberEdit(this);
    controls.number->setAlignment(Qt::AlignCenter);
    controls.number->setText("0");
    controls.units = new QComboBox(this);
    controls.units->setEditable(false);
    for (const char* unit : units) controls.units->addItem(unit);
    // Chosen before the signal is connected below, so building the form does not start a unit
    // conversion.
    controls.units->setCurrentText("m");
    auto* editors = new QHBoxLayout;
    editors->addWidget(controls.number, 1);
    editors->addWidget(controls.units);
    grid->addRow(controls.caption, editors);
    connect(controls.units, &QComboBox::currentIndexChanged, this,
            [this, row] { UI::CommandGuard::Run([this, row] { LengthUnitsPropertiesChange(row); }); });
  }
  rows_[XRow].number->setObjectName("XRow");
  rows_[YRow].number->setObjectName("YRow");
  rows_[ZRow].number->setObjectName("ZRow");
  layout->addLayout(grid);

  layout->addLayout(OkCancelHelpButtons(this, ok_button_, cancel_button_, help_button_));
}

TMfResetDatumBox::~TMfResetDatumBox() = default;

double TMfResetDatumBox::Metres(const std::string& unit) const {
  const auto found = metres_.find(unit);
  return found == metres_.end() ? 0.0 : found->second;
}

// A blank field counts as 0, while other text that is not a number throws an Error that starts
// with the row's caption. For example, 2.5 with ft gives 2.5 * 0.3048 = 0.762 m.
double TMfResetDatumBox::GetRowLength(int row) const {
  const auto& controls = rows_[row];
  const QString text = controls.number->text();
  if (UI::IsBlank(text)) return 0.0;
  const std::optional<double> number = UI::ReadTypedNumber(text);
  if (!number) throw Error(std::string(controls.caption) + ": " + UI::NotANumberText(text));
  return *number * Metres(controls.units->currentText().toStdString());
}

// Shows the length in the unit already selected and leaves that unit alone: 0.762 m with ft
// selected appears as 2.5. The tag then records the unit the new number belongs to.
void TMfResetDatumBox::SetRowLength(int row, double metres) {
  auto& controls = rows_[row];
  const double factor = Metres(controls.units->currentText().toStdString());
  controls.number->setText(NumberText(metres / factor));
  controls.tag = controls.units->currentIndex();
}

// Keeps the length and changes the number. The box already shows the new unit, so the old one
// comes from the tag: 2 with a change from m to cm is read as 2 * 1.0 = 2 m, and SetRowLength
// writes 2 / 0.01 = 200 and stores the tag of cm.
void TMfResetDatumBox::LengthUnitsPropertiesChange(int row) {
  auto& controls = rows_[row];
  const std::optional<double> number = UI::ReadTypedNumber(controls.number->text());
  if (controls.tag < 0 || controls.tag >= controls.units->count() || !number) {
    // Nothing to convert (an empty number stays empty); the new unit is the one shown from now on.
    controls.tag = controls.units->currentIndex();
    return;
  }
  const double before = Metres(controls.units->itemText(controls.tag).toStdString());
  SetRowLength(row, *number * before);
}

// The form with its way back to the editor and the help topic.
class DatumEditor::Impl : public TMfResetDatumBox {
 public:
  Impl(DatumEditor* owner, int topic) : editor(owner), help_topic(topic) {}
  DatumEditor* editor;
  int help_topic;
};

void DatumEditor::SetRunner(Runner runner) { CurrentRunner() = std::move(runner); }

DatumEditor::DatumEditor(std::shared_ptr<EngineeringDocument> document, int helpTopic)
    : document_(std::move(document)), impl_(std::make_shared<Impl>(this, helpTopic)) {
  // The dialog has no help page of its own.
  QObject::connect(impl_->HelpButton(), &QPushButton::clicked, impl_.get(), [] {});
}

DatumEditor::~DatumEditor() = default;

TMfResetDatumBox& DatumEditor::Form() const { return *impl_; }

// Returns 1 when the datum was applied, and 2 when the user cancelled or an Error refused it.
// Other exceptions are passed on after the moves are undone. A missing document throws before the
// form is touched.
int DatumEditor::Execute() {
  if (!document_) throw std::invalid_argument("DatumEditor::Execute");
  auto& form = *impl_;
  // Zero x and y mean no shift, and z starts from the present level, so the form opens on values
  // that leave the project where it is.
  form.SetX(0.0);
  form.SetY(0.0);
  form.SetZ(document_->SiteDatum().As(SIUnits::m));
  CentreOnOwner(form);
  const int shown = CurrentRunner() ? CurrentRunner()(form) : form.exec();
  if (shown != QDialog::Accepted) return 2;

  // A refused move must not leave the project half shifted: the items moved so far go back.
  struct Moved {
    std::shared_ptr<SpaceItem> item;
    SpaceItem::Length x;
    SpaceItem::Length y;
  };
  std::vector<Moved> moved;
  // Goes backwards through the moves, so the last item moved returns first. The try sits inside
  // the loop so that one refusal does not keep the remaining items from going back.
  const auto roll_back = [&moved] {
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
      try {
        it->item->MoveTo(it->x, it->y);
      } catch (const std::exception&) {
        // The item stood there before; a refusal now leaves it where the reset put it.
      }
    }
  };
  try {
    // All three lengths are read before the first item moves, so text that is not a number ends
    // the reset with nothing to undo.
    const SpaceItem::Length x(form.GetX());
    const SpaceItem::Length y(form.GetY());
    const SpaceItem::Length z(form.GetZ());
    for (const auto& item : document_->Items()) {
      const auto space = std::dynamic_pointer_cast<SpaceItem>(item);
      if (!space) continue;
      // The old position has to be taken before MoveTo changes it. With a new datum at x = 100 m,
      // an item at 120 m goes to 20 m.
      const auto old_x = space->GetX();
      const auto old_y = space->GetY();
      space->MoveTo(old_x - x, old_y - y);
      // Recorded only after the move succeeded, so an item that refused its move is not part of
      // the roll back.
      moved.push_back({space, old_x, old_y});
    }
    // Stored last, so a failure here still undoes the moves, and the roll back never has to
    // restore the level.
    document_->SetSiteDatum(z);
  } catch (const Error& error) {
    roll_back();
    BroadcastWizardFailure(error.what());
    return 2;
  } catch (...) {
    roll_back();
    throw;
  }
  return 1;
}

}  // namespace Morrowfell
