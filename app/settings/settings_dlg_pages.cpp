// The pages and buttons of the settings dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/settings/color_panel.h"
#include "app/settings/pen_spin_box.h"
#include "app/settings/radio_group.h"
#include "app/settings/settings_dlg.h"

namespace nyplot {

namespace {

template <class Widget, class... Args>
Widget* Named(const char* name, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)...);
  widget->setObjectName(name);
  return widget;
}

QCheckBox* CheckBox(const char* name, const char* caption, bool checked = false) {
  auto* box = Named<QCheckBox>(name, caption);
  box->setChecked(checked);
  return box;
}

QLabel* BuddyLabel(const char* caption, QWidget* buddy) {
  auto* label = new QLabel(caption);
  label->setBuddy(buddy);
  return label;
}

template <std::size_t N>
QComboBox* ComboBox(const char* name, const std::array<std::string_view, N>& texts) {
  auto* box = Named<QComboBox>(name);
  for (std::string_view text : texts) box->addItem(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
  box->setCurrentIndex(kNoSelection);
  return box;
}

template <std::size_t N>
QStringList TextList(const std::array<std::string_view, N>& texts) {
  QStringList list;
  for (std::string_view text : texts) list << QString::fromUtf8(text.data(), static_cast<int>(text.size()));
  return list;
}

QSlider* Slider(const char* name, int low, int high, int position) {
  auto* slider = Named<QSlider>(name, Qt::Horizontal);
  slider->setRange(low, high);
  slider->setValue(position);
  return slider;
}

QSpinBox* StepBox(const char* name, int low, int high, int value) {
  auto* box = Named<QSpinBox>(name);
  box->setRange(low, high);
  box->setSingleStep(5);
  box->setValue(value);
  return box;
}

QGroupBox* Frame(QLayout* layout, const char* hint = nullptr) {
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(3);
  auto* frame = new QGroupBox;
  frame->setLayout(layout);
  if (hint) frame->setToolTip(hint);
  return frame;
}

QWidget* Page(QWidget* frame) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(frame);
  return page;
}

}  // namespace

void TSettingsDlg::CreateButtons() {
  // The dialog's small font keeps six pages within its fixed size.
  QFont small = font();
  small.setPointSizeF(std::min(small.pointSizeF(), 8.0));
  setFont(small);
  Notebook = Named<QTabWidget>("Notebook", this);
  Notebook->setUsesScrollButtons(false);
  Notebook->setDocumentMode(true);
  Notebook->addTab(CreateDesktopPage(), "&Desktop");
  Notebook->addTab(CreateStartupPage(), "S&tartup");
  Notebook->addTab(CreatePensPage(), "&Pens");
  Notebook->addTab(CreatePrintPage(), "P&rint");
  Notebook->addTab(CreatePortsPage(), "P&orts");
  Notebook->addTab(CreateAboutPage(), "&About");

  OKBtn = Named<QPushButton>("OKBtn", "OK");
  OKBtn->setDefault(true);
  CancelBtn = Named<QPushButton>("CancelBtn", "Cancel");
  StdBtn = Named<QPushButton>("StdBtn", "&Standard");
  HelpBtn = Named<QPushButton>("HelpBtn", "&Help");

  auto* buttons = new QVBoxLayout;
  buttons->addSpacing(20);
  for (QPushButton* button : {OKBtn, CancelBtn, StdBtn, HelpBtn}) {
    button->setFixedWidth(72);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(Notebook, 1);
  layout->addLayout(buttons);
}

QWidget* TSettingsDlg::CreateDesktopPage() {
  cbSaveSet = CheckBox("cbSaveSet", "on E&xit");
  SaveSetBtn = Named<QPushButton>("SaveSetBtn", "no&w");
  cbSavePal = CheckBox("cbSavePal", "Pa&lette");
  cbSavePos = CheckBox("cbSavePos", "Pos&ition");
  cbSaveBtns = CheckBox("cbSaveBtns", "Toolbar &buttons");
  cbHints = CheckBox("cbHints", "&Hints", true);
  cbShowTB = CheckBox("cbShowTB", "&Toolbar", true);
  cbShowNAV = CheckBox("cbShowNAV", "Navi&gator");
  cbAutoStretch = CheckBox("cbAutoStretch", "Auto&matic stretching ", TDesktopSettings{}.AutoStretch);
  cbGrid = CheckBox("cbGrid", "Pre&view Pageframes");
  cbPanOrder = CheckBox("cbPanOrder", "<--  =  Pan Right");
  cbignoreIP = CheckBox("cbignoreIP", "optimize &Plotsize");
  cbPageWindows = CheckBox("cbPageWindows", "Open further pages in new windows");
  cbPageWindows->setToolTip("Ask after opening a plot of several pages whether to show the next one in a window of "
                            "its own; otherwise Page Up and Page Down go from page to page");
  seZoom = StepBox("seZoom", 5, 40, 10);
  SePan = StepBox("SePan", 5, 100, 10);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Save settings"), 0, 0);
  grid->addWidget(cbSaveSet, 1, 0);
  grid->addWidget(SaveSetBtn, 1, 1);
  grid->addWidget(cbSavePal, 2, 0);
  grid->addWidget(cbSavePos, 3, 0);
  grid->addWidget(cbSaveBtns, 4, 0);
  grid->addWidget(cbPanOrder, 5, 0);
  grid->addWidget(cbignoreIP, 6, 0);
  grid->addWidget(new QLabel("Show"), 0, 2);
  grid->addWidget(cbHints, 1, 2);
  grid->addWidget(cbShowTB, 2, 2);
  grid->addWidget(cbShowNAV, 3, 2);
  grid->addWidget(cbAutoStretch, 4, 2);
  grid->addWidget(cbGrid, 5, 2);
  grid->addWidget(cbPageWindows, 6, 2);
  auto* steps = new QHBoxLayout;
  steps->addWidget(BuddyLabel("&Zoom %", seZoom));
  steps->addWidget(seZoom);
  steps->addWidget(BuddyLabel("Pa&n %", SePan));
  steps->addWidget(SePan);
  steps->addStretch();
  grid->addLayout(steps, 7, 0, 1, 3);
  // Spare height goes below the controls, not between them.
  grid->setRowStretch(8, 1);
  return Page(Frame(grid));
}

QWidget* TSettingsDlg::CreateStartupPage() {
  edInifile = Named<QLineEdit>("edInifile");
  edInifile->setReadOnly(true);
  edInifile->setMaxLength(255);
  lWinVer = Named<QLabel>("lWinVer");
  lPlatform = Named<QLabel>("lPlatform", "Linux");
  lPlatform->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cbIsoAnIso = CheckBox("cbIsoAnIso", "&Isotropic", true);
  cbAutosize = CheckBox("cbAutosize", "&Autosize");
  cbActive = CheckBox("cbActive", "&Active", true);
  cboOrient = ComboBox("cboOrient", kOrientationTexts);
  rgstartstate = new TRadioGroup("&Window", TextList(kStartStateTexts), 2);
  rgstartstate->setObjectName("rgstartstate");
  rgstartstate->SetItemIndex(ssPosition);

  auto* grid = new QGridLayout;
  grid->addWidget(cbIsoAnIso, 0, 0);
  grid->addWidget(cbAutosize, 1, 0);
  grid->addWidget(cbActive, 2, 0);
  grid->addWidget(BuddyLabel("Ori&entation", cboOrient), 0, 1);
  grid->addWidget(cboOrient, 1, 1);
  grid->addWidget(rgstartstate, 3, 0, 1, 2);
  grid->addWidget(new QLabel("Information"), 4, 0, 1, 2);
  grid->addWidget(edInifile, 5, 0, 1, 2);
  auto* system = new QHBoxLayout;
  system->addWidget(new QLabel("Windows"));
  system->addWidget(lWinVer);
  system->addStretch();
  system->addWidget(lPlatform);
  grid->addLayout(system, 6, 0, 1, 2);
  return Page(Frame(grid));
}

QWidget* TSettingsDlg::CreatePensPage() {
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Colors"), 0, 0, 1, 4);
  for (int i = 0; i < 9; ++i) {
    const std::string name = "Panel" + std::to_string(i + 1);
    Panels[static_cast<std::size_t>(i)] = Named<TColorPanel>(name.c_str());
  }
  for (int i = 0; i < 8; ++i) {
    const std::string caption = "&" + std::to_string(i + 1);
    grid->addWidget(BuddyLabel(caption.c_str(), Panels[static_cast<std::size_t>(i)]), 1 + i / 4, (i % 4) * 2);
    grid->addWidget(Panels[static_cast<std::size_t>(i)], 1 + i / 4, (i % 4) * 2 + 1);
  }
  sePencol = Named<TPenSpinBox>("sePencol");
  sePencol->setValue(9);
  sePencol->setToolTip("Select Pen to change color or width");
  PanelBkGnd = Named<TColorPanel>("PanelBkGnd");
  PanelBkGnd->SetColor(TPenSettings{}.Background);
  grid->addWidget(BuddyLabel("&9 - 255", Panels[8]), 3, 0);
  grid->addWidget(Panels[8], 3, 1);
  grid->addWidget(sePencol, 3, 2, 1, 2);
  grid->addWidget(BuddyLabel("Back&ground", PanelBkGnd), 3, 4, 1, 2);
  grid->addWidget(PanelBkGnd, 3, 6);

  edwidthcorrect = Named<QLineEdit>("edwidthcorrect", "4");
  slwidthcorrect = Slider("slwidthcorrect", 0, 30, 4);
  grid->addWidget(BuddyLabel("&Width correction", edwidthcorrect), 4, 0, 1, 3);
  grid->addWidget(edwidthcorrect, 4, 3);
  grid->addWidget(slwidthcorrect, 4, 4, 1, 4);
  cbSetPen = CheckBox("cbSetPen", "&Individual width");
  edwidth = Named<QLineEdit>("edwidth", "0.25");
  slwidth = Slider("slwidth", 1, 255, 25);
  grid->addWidget(cbSetPen, 5, 0, 1, 3);
  grid->addWidget(edwidth, 5, 3);
  grid->addWidget(slwidth, 5, 4, 1, 4);
  cbZoomPen = CheckBox("cbZoomPen", "&Zoom width");
  grid->addWidget(cbZoomPen, 6, 0, 1, 3);
  cbPenContrast = CheckBox("cbPenContrast", "Keep pens &visible", TPenSettings{}.KeepPensVisible);
  cbPenContrast->setToolTip(
      "Draw pens too close to the background darker or lighter in their own colour (not when printing)");
  grid->addWidget(cbPenContrast, 6, 3, 1, 5);
  cbTrueWidths = CheckBox("cbTrueWidths", "Tr&ue line widths", TPenSettings{}.TrueWidths);
  cbTrueWidths->setToolTip(
      "Draw pens as wide as the plot says at the drawing's scale, with its line ends and joins; "
      "when off, the width correction and Zoom width set the widths");
  grid->addWidget(cbTrueWidths, 7, 0, 1, 8);

  PlotPalBtn = Named<QPushButton>("PlotPalBtn", "P&lot");
  PlotPalBtn->setToolTip("Load palette from Plot (if any)");
  IniPalBtn = Named<QPushButton>("IniPalBtn", "&Inifile");
  AcadPalBtn = Named<QPushButton>("AcadPalBtn", "A&CAD (9)");
  AcadPalBtn->setToolTip("Load ACAD-colors (1..9) ");
  Hpgl2PalBtn = Named<QPushButton>("Hpgl2PalBtn", "HP-GL/2 p&ens");
  Hpgl2PalBtn->setToolTip("Load the pens of an HP-GL/2 plotter: 1 black, 2 red, 3 green, 4 yellow, 5 blue, "
                          "6 magenta, 7 cyan, the others black");
  auto* palettes = new QHBoxLayout;
  for (QPushButton* button : {PlotPalBtn, IniPalBtn, AcadPalBtn, Hpgl2PalBtn}) palettes->addWidget(button);
  grid->addLayout(palettes, 8, 0, 1, 8);
  grid->setRowStretch(9, 1);
  return Page(Frame(grid, "Please doubleclick to select the desired colors"));
}

QWidget* TSettingsDlg::CreatePrintPage() {
  slDither = Slider("slDither", 0, 300, TPrintSettings{}.FillDensity);
  CBFont = CheckBox("CBFont", "size Font", true);
  cbStrokeFont = CheckBox("cbStrokeFont", "Plotter &font", TPrintSettings{}.StrokeFont);
  cbStrokeFont->setToolTip("Write labels in the plotter's stroke font on its character cells; "
                           "when off, in the label font");
  slFont = Slider("slFont", 0, 100, 10);
  FontBtn = Named<QPushButton>("FontBtn", "Font");
  cbTransparency = CheckBox("cbTransparency", "Transparency &ignored");
  cbTransparency->setVisible(false);
  cbTransparency->setEnabled(false);
  cbVertAl = ComboBox("cbVertAl", kVerticalAlignTexts);
  cbHorizAl = ComboBox("cbHorizAl", kHorizontalAlignTexts);
  cbPagenums = CheckBox("cbPagenums", "Page&numbers");
  cbBlackPrint = CheckBox("cbBlackPrint", "Print &black", true);
  cbAnSI2OEM = CheckBox("cbAnSI2OEM", "DOS charset ");
  cboScale = Named<QComboBox>("cboScale");

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Fill density"), 0, 0);
  grid->addWidget(slDither, 0, 1, 1, 2);
  grid->addWidget(CBFont, 1, 0);
  grid->addWidget(slFont, 1, 1);
  grid->addWidget(FontBtn, 1, 2);
  grid->addWidget(new QLabel("Alignment"), 2, 0);
  grid->addWidget(new QLabel("vertical"), 3, 0);
  grid->addWidget(cbVertAl, 3, 1);
  grid->addWidget(new QLabel("horizontal"), 4, 0);
  grid->addWidget(cbHorizAl, 4, 1);
  grid->addWidget(cbPagenums, 5, 0);
  grid->addWidget(cbBlackPrint, 5, 1);
  grid->addWidget(cbAnSI2OEM, 6, 0);
  grid->addWidget(cbTransparency, 6, 1);
  grid->addWidget(cbStrokeFont, 6, 2);
  grid->addWidget(BuddyLabel("On Print-2-Scale s&hrink 1:", cboScale), 7, 0, 1, 2);
  grid->addWidget(cboScale, 7, 2);
  return Page(Frame(grid));
}

QWidget* TSettingsDlg::CreatePortsPage() {
  edPraefix = Named<QLineEdit>("edPraefix");
  edSuffix = Named<QLineEdit>("edSuffix");
  edSuffix->setToolTip(QString::fromUtf8("Kopierziel : Dateiname oder sogar Anschlu\u00df (nicht unter WinNT)."));
  Destination = Named<QLineEdit>("Destination");
  rgSendto = new TRadioGroup("Send to", TextList(kSendToTexts), 3);
  rgSendto->setObjectName("rgSendto");
  lbPorts = Named<QListWidget>("lbPorts");
  ScanBtn = Named<QPushButton>("ScanBtn", "Scan");
  PCLBtn = Named<QPushButton>("PCLBtn", "HP-PCL");
  BrowseBtn = Named<QPushButton>("BrowseBtn", "Bro&wse…");
  BrowseBtn->setToolTip("Choose the file Send to Plotter writes");
  cboBaud = ComboBox("cboBaud", kBaudRateTexts);
  cboData = ComboBox("cboData", kDataBitsTexts);
  cboParity = ComboBox("cboParity", kParityTexts);
  cboStop = ComboBox("cboStop", kStopBitsTexts);
  cboFlow = ComboBox("cboFlow", kFlowControlTexts);

  auto* grid = new QGridLayout;
  grid->addWidget(BuddyLabel("Pre&fix", edPraefix), 0, 0);
  grid->addWidget(edPraefix, 0, 1);
  grid->addWidget(BuddyLabel("S&uffix", edSuffix), 1, 0);
  grid->addWidget(edSuffix, 1, 1);
  grid->addWidget(PCLBtn, 0, 2);
  grid->addWidget(rgSendto, 2, 0, 1, 3);
  grid->addWidget(new QLabel("File"), 3, 0);
  grid->addWidget(Destination, 3, 1);
  grid->addWidget(BrowseBtn, 3, 2);
  grid->addWidget(lbPorts, 4, 0, 5, 2);
  grid->addWidget(ScanBtn, 4, 2);
  auto* serial = new QGridLayout;
  const std::array<std::pair<const char*, QComboBox*>, 5> lists = {{{"&Baud Rate:", cboBaud},
                                                                   {"D&ata bits:", cboData},
                                                                   {"Parit&y:", cboParity},
                                                                   {"S&top bits:", cboStop},
                                                                   {"&Flow control:", cboFlow}}};
  for (int i = 0; i < 5; ++i) {
    serial->addWidget(BuddyLabel(lists[static_cast<std::size_t>(i)].first, lists[static_cast<std::size_t>(i)].second), i, 0);
    serial->addWidget(lists[static_cast<std::size_t>(i)].second, i, 1);
  }
  grid->addLayout(serial, 0, 3, 9, 1);
  return Page(Frame(grid, "Please select the appropriate port"));
}

QWidget* TSettingsDlg::CreateAboutPage() {
  auto* icon = new QLabel;
  icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  Version = Named<QLabel>("Version");
  DLLVersion = Named<QLabel>("DLLVersion");
  KillBtn = Named<QPushButton>("KillBtn", "Kill DLL");
  KillBtn->setToolTip("Caution ! Kill/Reload DLL");
  auto* grid = new QGridLayout;
  grid->addWidget(icon, 0, 0, 2, 1);
  grid->addWidget(new QLabel("NYPLOT-HPGL/2-Viewer"), 0, 1);
  grid->addWidget(Version, 1, 1);
  grid->addWidget(new QLabel("using NyPlot.DLL"), 2, 1);
  grid->addWidget(DLLVersion, 3, 1);
  grid->addWidget(KillBtn, 4, 1);
  grid->setRowStretch(5, 1);
  return Page(Frame(grid));
}

}  // namespace nyplot
