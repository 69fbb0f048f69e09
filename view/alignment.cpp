#include "view/alignment.h"

#include "view/graph.h"

namespace nyplot {

void TAlignment::SetHorizontal(THorizAlignment value) {
  if (value == horizontal_) return;
  horizontal_ = value;
  OwnerChanged();
}

void TAlignment::SetVertical(TVertAlignment value) {
  if (value == vertical_) return;
  vertical_ = value;
  OwnerChanged();
}

void TAlignment::OwnerChanged() {
  if (!owner_) return;
  owner_->Changed = true;
  owner_->UpdateMapping();
}

}  // namespace nyplot
