#include "platform/component.h"

#include <algorithm>

namespace nyplot {
namespace {

TComponent* mainForm = nullptr;

void Erase(std::vector<TComponent*>& list, TComponent* component) {
  list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

void AddOnce(std::vector<TComponent*>& list, TComponent* component) {
  if (std::find(list.begin(), list.end(), component) == list.end()) list.push_back(component);
}

}  // namespace

TComponent* MainForm() { return mainForm; }
void SetMainForm(TComponent* form) { mainForm = form; }

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
  Destroying();
  if (mainForm == this) mainForm = nullptr;
}

void TComponent::SetState(TComponentStateFlag flag, bool on) {
  if (on)
    state_ |= static_cast<uint8_t>(flag);
  else
    state_ &= static_cast<uint8_t>(~static_cast<uint8_t>(flag));
}

void TComponent::SetDesigning(bool designing) { SetState(TComponentStateFlag::csDesigning, designing); }

void TComponent::BeginLoading() {
  SetState(TComponentStateFlag::csLoading, true);
  for (TComponent* component : components_) component->SetState(TComponentStateFlag::csLoading, true);
}

void TComponent::EndLoading() {
  SetState(TComponentStateFlag::csLoading, false);
  // A Loaded handler may create or free components; walk a copy.
  const std::vector<TComponent*> loaded = components_;
  for (TComponent* component : loaded) {
    if (std::find(components_.begin(), components_.end(), component) == components_.end()) continue;
    component->SetState(TComponentStateFlag::csLoading, false);
    component->Loaded();
  }
  Loaded();
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  AddOnce(freeNotifies_, component);
  AddOnce(component->freeNotifies_, this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  Erase(freeNotifies_, component);
  Erase(component->freeNotifies_, this);
}

void TComponent::Insert(TComponent* component) {
  components_.push_back(component);
  Notification(component, TOperation::opInsert);
}

void TComponent::Remove(TComponent* component) { Erase(components_, component); }

void TComponent::Notification(TComponent* component, TOperation operation) {
  // An owner passes removal notices on to its components, so that a view
  // learns that the paint box beside it on the form is going.
  if (operation != TOperation::opRemove) return;
  const std::vector<TComponent*> children = components_;
  for (TComponent* child : children)
    if (child != component && !child->removalSent_) child->Notification(component, operation);
}

void TComponent::Destroying() {
  if (removalSent_) return;
  SetState(TComponentStateFlag::csDestroying, true);

  // Who hears of this component going: its owner (and through it the
  // siblings), the components it owns, and those that asked for a notice.
  std::vector<TComponent*> listeners;
  if (owner_) listeners.push_back(owner_);
  for (TComponent* child : components_) AddOnce(listeners, child);
  for (TComponent* other : freeNotifies_) AddOnce(listeners, other);
  removalSent_ = true;

  if (owner_) owner_->Remove(this);
  for (TComponent* child : components_) child->owner_ = nullptr;
  components_.clear();
  for (TComponent* other : freeNotifies_) Erase(other->freeNotifies_, this);
  freeNotifies_.clear();

  for (TComponent* listener : listeners) {
    // A listener that is going itself has nothing more to learn.
    if (!listener->removalSent_) listener->Notification(this, TOperation::opRemove);
  }
  owner_ = nullptr;
}

}  // namespace nyplot
