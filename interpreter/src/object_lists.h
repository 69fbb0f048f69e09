// The drawing objects of a run, kept in memory in creation order until the
// writer puts them into the object file. Each list ends in one empty node:
// creating an object fills it and appends the next empty one, so appending
// costs the same however long the list is.
#ifndef NYPLOT_OBJECT_LISTS_H
#define NYPLOT_OBJECT_LISTS_H

#include <cstdint>

#include "memory_pool.h"

namespace nyplot {

// What every object carries of the pen state it was made with.
struct NodePrefix {
  uint8_t pen;
  uint8_t lineType;
  uint8_t fill;
  uint8_t transparency;
  uint8_t width;
};

// Status word bits of a line node. The polygon mode itself fills the word
// when the line is drawn; the marks are OR'ed in by PM, EP and FP.
constexpr int32_t kOutsidePolygonMode = 16;
constexpr int32_t kEndMark = 2;
constexpr int32_t kEdgeMark = 0x40;
constexpr int32_t kFillMark = 0x80;

struct LineNode {
  LineNode* next;
  NodePrefix prefix;
  int32_t status;
  int32_t x1, y1, x2, y2;
};

struct RectNode {
  RectNode* next;
  NodePrefix prefix;
  int32_t x1, y1, x2, y2;
};

struct WedgeNode {
  WedgeNode* next;
  NodePrefix prefix;
  int32_t x, y, radius, startAngle, endAngle;
};

struct CircleNode {
  CircleNode* next;
  NodePrefix prefix;
  int32_t x, y, radius;
};

constexpr int kMaxLabelLength = 255;

struct LabelNode {
  LabelNode* next;
  NodePrefix prefix;
  int32_t origin, direction, x, y, charWidth, charHeight;
  char text[kMaxLabelLength + 1];
};

template <class Node>
class ObjectList {
 public:
  void start(MemoryPool& pool) {
    first_ = empty_ = pool.make<Node>();
    count_ = 0;
  }
  // The empty node, to be filled before add() appends it.
  Node& empty() { return *empty_; }
  // Appends the filled empty node and returns it.
  Node& add(MemoryPool& pool) {
    Node* filled = empty_;
    filled->next = pool.make<Node>();
    empty_ = filled->next;
    ++count_;
    return *filled;
  }
  int32_t count() const { return count_; }

  template <class Visit>
  void for_each(Visit visit) const {
    for (const Node* node = first_; node != empty_; node = node->next) visit(*node);
  }
  const Node* first() const { return first_; }
  const Node* end() const { return empty_; }

 private:
  Node* first_ = nullptr;
  Node* empty_ = nullptr;
  int32_t count_ = 0;
};

}  // namespace nyplot

#endif
