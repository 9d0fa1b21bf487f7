/*
 * Builds an about box whose labels hold tags such as "<Version/>", and fills them from the
 * application's version information when it is shown. The constructor lays out the labels and
 * gives each an object name, by which Label and Replace find it later. Logos and sponsor text are
 * set separately, before Execute if they are to be seen from the start. The box also follows
 * changes of the visual style, and a press on the program logo with Ctrl held swaps the sponsor
 * text for component versions.
 */
#include <dialogs/BaseAboutBox.h>
#include <dialogs/WizardSupport.h>

#include <services/ResourcePictures.h>
#include <services/VisualStyles.h>
#include <ui/CommandGuard.h>
#include <tavui/TavUIDLL.h>

#include <morrowfell/Message.h>
#include <morrowfell/SignalManager.h>
#include <platform/Error.h>
#include <platform/ModuleVersionInfo.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace Morrowfell {

namespace {

constexpr int office_kind = 3;
constexpr int blue_skin_style = 6;

// One runner shared by all about boxes; while it is empty, Execute shows the dialog modally.
BaseAboutBox::Runner& CurrentRunner() {
  static BaseAboutBox::Runner runner;
  return runner;
}

// The object name is what Label searches for, so it must match the name used in Replace and the
// logo setters.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, bool bold = false) {
  auto* label = new QLabel(ReflowText(text), parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

// Replaces the first occurrence of the tag and leaves a text without it unchanged: "Version
// <Version/>" filled with "2.1" gives "Version 2.1".
std::string Fill(std::string text, const char* tag, const std::string& value) {
  const auto at = text.find(tag);
  if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(tag), value);
  return text;
}

// Any mouse press on the program logo reaches the box with the keys held.
class LogoFilter : public QObject {
 public:
  LogoFilter(QObject* parent, BaseAboutBox& box) : QObject(parent), box_(box) {}
  // The press is looked at but not consumed: the base class decides, so the label still gets its
  // event.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      box_.ProgramLogoMouseDown(static_cast<QMouseEvent*>(event)->modifiers());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  BaseAboutBox& box_;
};

}  // namespace

void BaseAboutBox::SetRunner(Runner runner) { CurrentRunner() = std::move(runner); }

BaseAboutBox::BaseAboutBox(std::shared_ptr<BaseApplication> application, unsigned help_topic)
    : application_(std::move(application)), help_topic_(help_topic), dialog_(std::make_unique<QDialog>()) {
  QDialog& d = *dialog_;
  d.setWindowTitle("About <Program/>");
  d.resize(492, 557);
  auto* layout = new QVBoxLayout(&d);
  auto* top = new QHBoxLayout;
  auto* logo = MakeLabel(&d, "ProgramLogo", {});
  logo->setFixedSize(64, 64);
  // The dialog owns the filter, and the box owns the dialog, so the reference to the box held by
  // the filter stays valid as long as the filter lives.
  logo->installEventFilter(new LogoFilter(&d, *this));
  top->addWidget(logo);
  auto* name = MakeLabel(&d, "ProgramName", "<Program/>");
  QFont big = name->font();
  big.setBold(true);
  big.setPointSize(16);
  name->setFont(big);
  top->addWidget(name, 1);
  // The maker's picture at its own size, at the top right.
  auto* vendor = MakeLabel(&d, "VendorImage", {});
  vendor->setWordWrap(false);
  QFile picture(":/dialogs/VendorImage.svg");
  // If the picture cannot be opened, the label stays empty and the box is still usable.
  if (picture.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = picture.readAll();
    vendor->setPixmap(PicturePixmap(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()))));
  }
  vendor->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  top->addWidget(vendor, 0, Qt::AlignTop);
  layout->addLayout(top);

  auto* product = new QGroupBox("Product Information", &d);
  auto* product_layout = new QVBoxLayout(product);
  product_layout->addWidget(MakeLabel(product, "Version", "Version <Version/>", true));
  auto* release_row = new QHBoxLayout;
  release_row->addWidget(MakeLabel(product, "ServiceRelease", "Update <Release/>", true));
  release_row->addWidget(MakeLabel(product, "SpecialBuild", "<SpecialBuild/>", true));
  product_layout->addLayout(release_row);
  for (const auto& [label, text] :
       {std::pair{"BuildNumber", "Build <Build/>"}, std::pair{"Copyright", "<Copyright/>"},
        std::pair{"Trademarks", "<Trademarks/>"}, std::pair{"Warning", ""}, std::pair{"Comments", "<Comments/>"}}) {
    product_layout->addWidget(MakeLabel(product, label, text));
  }
  layout->addWidget(product);

  auto* sponsor = new QGroupBox("In Association With ...", &d);
  sponsor->setObjectName("SponsorGroupBox");
  auto* sponsor_layout = new QVBoxLayout(sponsor);
  sponsor_layout->addWidget(MakeLabel(sponsor, "SponsorLogo", {}));
  sponsor_layout->addWidget(MakeLabel(sponsor, "SponsorText", "<SponsorText/>"));
  layout->addWidget(sponsor, 1);

  auto* buttons = new QDialogButtonBox(&d);
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("OKButton");
  QPushButton* help = buttons->addButton("Help", QDialogButtonBox::HelpRole);
  help->setObjectName("HelpButton");
  // OK ends the dialog with 1, the one value that Execute passes on as 1.
  QObject::connect(ok, &QPushButton::clicked, &d, [&d] { d.done(1); });
  QObject::connect(help, &QPushButton::clicked, &d, [this] {
    // A help file that cannot be shown is told on the message board, as the Help command does; the
    // box stays open.
    try {
      HelpButtonClick();
    } catch (const std::exception& e) {
      SignalManager::Instance().Broadcast(std::make_shared<LeafMessage>(e.what(), Message::error), false);
    }
  });
  layout->addWidget(buttons);

  // The box's look and feel as it is drawn: the Office kind under the blue skin, which shows.
  d.setProperty(StyleProperty::look_and_feel_kind, office_kind);
  ApplyLookAndFeelControllerStyle(d, blue_skin_style);
  // The style can change while the box exists, so the handler restyles the dialog; it runs through
  // the command guard because the call comes from a signal.
  visual_appearance_ = SignalManager::Instance().ConnectToVisualAppearanceChanged(
      [this](int style) { UI::CommandGuard::Run([&] { OnVisualAppearanceChanged(style); }); });
}

BaseAboutBox::~BaseAboutBox() = default;

// Gives null for a name that no label has; the callers here use the result unchecked, so they must
// pass a name set in the constructor.
QLabel* BaseAboutBox::Label(const char* name) const { return dialog_->findChild<QLabel*>(name); }

// Works on the text the label shows now, so a tag is used up by its first fill and a later call
// with the same tag finds nothing to replace.
void BaseAboutBox::Replace(const char* label, const char* tag, const std::string& value) {
  QLabel* target = Label(label);
  target->setText(QString::fromStdString(Fill(target->text().toStdString(), tag, value)));
}

// Fills the tags, shows the box and returns 1 for OK or 2 for any other way of closing it. The
// application must be set, since its version information is read here.
int BaseAboutBox::Execute() {
  const ModuleVersionInfo version(*application_);
  const std::string program = version.ProductName(0);
  dialog_->setWindowTitle(QString::fromStdString(Fill(dialog_->windowTitle().toStdString(), "<Program/>", program)));
  Replace("ProgramName", "<Program/>", program);
  Replace("Version", "<Version/>", version.ProductVersion(0));
  const auto fixed = version.GetFixedFileInfo();
  // A flag counts only where the mask marks it as valid, so both are combined before the
  // pre-release bit is tested.
  const bool pre_release = (fixed.file_flags & fixed.file_flags_mask & ModuleVersionInfo::pre_release) != 0;
  // For a normal release the tag is replaced by an empty text, otherwise the raw tag would show.
  Replace("SpecialBuild", "<SpecialBuild/>", pre_release ? version.SpecialBuild(0) : std::string());
  // The low word of the file version holds the build and the high word the release: 0x0003002F
  // gives build 47 and update 3.
  Replace("BuildNumber", "<Build/>", std::to_string(fixed.file_version_ls & 0xFFFFu));
  Replace("ServiceRelease", "<Release/>", std::to_string(fixed.file_version_ls >> 16));
  Replace("Copyright", "<Copyright/>", version.LegalCopyright(0));
  Replace("Trademarks", "<Trademarks/>", version.LegalTrademarks(0));
  Replace("Comments", "<Comments/>", version.Comments(0));
  // Called after the common labels are filled and before the box appears, so what it sets is seen
  // at once.
  FillProductDetails();
  const int result = CurrentRunner() ? CurrentRunner()(*dialog_) : dialog_->exec();
  return result == 1 ? 1 : 2;
}

void BaseAboutBox::SetProgramLogo(const BitmapResource& resource) {
  Label("ProgramLogo")->setPixmap(ResourcePixmap(resource));
}

void BaseAboutBox::SetSponsorLogo(const BitmapResource& resource) {
  Label("SponsorLogo")->setPixmap(ResourcePixmap(resource));
}

void BaseAboutBox::SetSponsorText(const std::string& text) { Replace("SponsorText", "<SponsorText/>", text); }

void BaseAboutBox::OnVisualAppearanceChanged(int style) { ApplyLookAndFeelControllerStyle(*dialog_, style); }

void BaseAboutBox::HelpButtonClick() {
  // Topic 0 means that the box has no help, and the button then does nothing.
  if (help_topic_ != 0 && application_) application_->OpenHelpTopic(help_topic_);
}

// Without Ctrl the press has no effect. With it, the sponsor text is replaced by five lines and
// the sponsor logo is hidden; nothing here brings them back, so the change lasts as long as the
// box.
void BaseAboutBox::ProgramLogoMouseDown(Qt::KeyboardModifiers modifiers) {
  if (!(modifiers & Qt::ControlModifier)) return;
  const auto& texts = TavUIDLL::Instance();
  std::string line3 = texts.LoadString(10051);
  // The calls work from the inside out, one tag each, so 5, 9 and 3 go to major, minor and build.
  line3 = Fill(Fill(Fill(line3, "<Major/>", "5"), "<Minor/>", "9"), "<Build/>", "3");
  std::string line4 = texts.LoadString(10052);
  line4 = Fill(Fill(Fill(line4, "<Major/>", "1"), "<Minor/>", "34"), "<Build/>", "1");
  const std::string line5 = Fill(texts.LoadString(10053), "<Build/>", "47");
  const std::string text =
      texts.LoadString(10049) + "\n" + texts.LoadString(10050) + "\n" + line3 + "\n" + line4 + "\n" + line5 + "\n";
  QLabel* sponsor_text = Label("SponsorText");
  sponsor_text->setText(QString::fromStdString(text));
  QFont font = sponsor_text->font();
  font.setBold(true);
  sponsor_text->setFont(font);
  Label("SponsorLogo")->hide();
}

}  // namespace Morrowfell
