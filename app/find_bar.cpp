#include "app/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <utility>

#include "app/error_guard.h"

namespace nyplot {
namespace {

QToolButton* AddButton(QWidget* bar, const char* name, const QString& text, const QString& hint) {
  auto* button = new QToolButton(bar);
  button->setObjectName(name);
  button->setText(text);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  bar->layout()->addWidget(button);
  return button;
}

}  // namespace

TFindBar::TFindBar(QWidget* parent, THandlers handlers) : QFrame(parent), handlers_(std::move(handlers)) {
  setObjectName("FindBar");
  setFrameShape(QFrame::StyledPanel);
  // A line under the drawing; the drawing keeps the rest.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  auto* label = new QLabel("&Find:", this);
  layout->addWidget(label);
  edit_ = new QLineEdit(this);
  edit_->setObjectName("FindEdit");
  edit_->setPlaceholderText("text of a label");
  edit_->setClearButtonEnabled(true);
  label->setBuddy(edit_);
  layout->addWidget(edit_, 1);
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textChanged, this,
          [this](const QString& text) { Guarded([this, &text] { handlers_.Search(text); }); });
  connect(AddButton(this, "FindPrevious", "Previous", "Previous label with this text (Shift+F3)"),
          &QToolButton::clicked, this, [this] { Guarded([this] { handlers_.Step(-1); }); });
  connect(AddButton(this, "FindNext", "Next", "Next label with this text (F3)"), &QToolButton::clicked, this,
          [this] { Guarded([this] { handlers_.Step(1); }); });
  connect(AddButton(this, "FindClose", "\u00d7", "Close the find bar (Esc)"), &QToolButton::clicked, this,
          [this] { Guarded([this] { handlers_.Close(); }); });
  hide();
}

void TFindBar::Open() {
  show();
  edit_->setFocus(Qt::ShortcutFocusReason);
  edit_->selectAll();
}

QString TFindBar::Text() const { return edit_->text(); }

bool TFindBar::Holds(const QObject* widget) const {
  for (const QObject* part = widget; part; part = part->parent())
    if (part == this) return true;
  return false;
}

bool TFindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_ || event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Guarded([this, key] { handlers_.Step(key->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1); });
      return true;
    case Qt::Key_Escape: Guarded([this] { handlers_.Close(); }); return true;
    default: return false;
  }
}

}  // namespace nyplot
