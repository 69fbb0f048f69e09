// Where a fitted drawing sits in its area when its shape differs.
#ifndef NYPLOT_VIEW_ALIGNMENT_H
#define NYPLOT_VIEW_ALIGNMENT_H

#include "platform/component.h"
#include "view/graph_types.h"

namespace nyplot {

class TGraph;

class TAlignment : public TPersistent {
 public:
  explicit TAlignment(TGraph* owner = nullptr) : owner_(owner) {}

  TGraph* Owner() const { return owner_; }
  THorizAlignment Horizontal() const { return horizontal_; }
  TVertAlignment Vertical() const { return vertical_; }
  // A change marks the owning view changed and refits it.
  void SetHorizontal(THorizAlignment value);
  void SetVertical(TVertAlignment value);

 private:
  void OwnerChanged();

  TGraph* owner_;
  THorizAlignment horizontal_ = haLeft;
  TVertAlignment vertical_ = vaBottom;
};

}  // namespace nyplot

#endif
