// The drawing objects of a run, kept in memory in creation order until the
// writer puts them into the object file. Each list ends in one empty node:
// creating an object fills it and appends the next empty one, so appending
// costs the same however long the list is, and the node a polygon command
// marks before the first line is the one that line then fills.
#ifndef NYPLOT_OBJECT_LISTS_H
#define NYPLOT_OBJECT_LISTS_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "memory_pool.h"

namespace nyplot {

// What every object carries of the pen state it was made with.
struct NodePrefix {
  uint8_t pen;
  uint8_t lineType;
  uint8_t fill;
  uint8_t transparency;
  uint8_t width;
  uint8_t look;  // in the run's StrokeLooks: LA's ends and joins, wide pens
};

// Status word bits of a line node. The polygon mode itself fills the word
// when the line is drawn; the marks are OR'ed in by PM, EP and FP.
constexpr int32_t kOutsidePolygonMode = 16;
constexpr int32_t kEndMark = 2;
constexpr int32_t kEdgeMark = 0x40;
constexpr int32_t kFillMark = 0x80;

struct LineNode {
  int32_t x1, y1, x2, y2;
  NodePrefix prefix;
  // The polygon mode and the marks: every value fits a byte, which keeps
  // the node, of which a large plot makes millions, at 24 bytes.
  uint8_t status;
  // A polygon edge's piece outside the soft-clip window, pressed onto its
  // border: part of the fill's outline, never drawn as an edge.
  bool outsideWindow;
};
static_assert(sizeof(LineNode) == 24);

struct RectNode {
  int32_t x1, y1, x2, y2;
  NodePrefix prefix;
};

struct WedgeNode {
  int32_t x, y, radius, startAngle, endAngle;
  NodePrefix prefix;
};

struct CircleNode {
  int32_t x, y, radius;
  NodePrefix prefix;
};

constexpr int kMaxLabelLength = 255;

// What a label node is in the label file: a line of text of its own, more
// of the line before it (a line laid out character by character), or a
// symbol of symbol mode, which is no text of the plot's.
enum class LabelKind : uint8_t { Line, Continuation, Symbol };

struct LabelNode {
  int32_t origin, direction, x, y, charWidth, charHeight;
  NodePrefix prefix;  // the fill byte holds the slant, in degrees as a signed byte
  LabelKind kind;
  char text[kMaxLabelLength + 1];
  // A text longer than the record holds, whole and NUL-terminated, for the
  // label file; null for every other.
  const char* wholeText;
};

// A list in creation order whose nodes sit side by side in chunks taken
// from the run's pool: a plot of a million lines costs a few hundred
// allocations, and the nodes need no links of their own. Every chunk but
// the last is full, unless another list's chunks were appended.
template <class Node>
class ObjectList {
  // Four chunks fill one pool block.
  static constexpr std::size_t kChunkBytes = MemoryPool::kBlockSize / 4;
  static constexpr std::size_t kChunkHeader = 16;
  static constexpr int kPerChunk = static_cast<int>((kChunkBytes - kChunkHeader) / sizeof(Node));

  struct Chunk {
    Chunk* next;
    int used;
    Node nodes[kPerChunk];
  };
  static_assert(kPerChunk >= 1 && sizeof(Chunk) <= kChunkBytes);

 public:
  class Iterator {
   public:
    Iterator() = default;
    // Past the chunk's last node it stands on the next chunk's first.
    Iterator(const Chunk* chunk, int index) : chunk_(chunk), index_(index) { skip_used_chunks(); }
    const Node& operator*() const { return chunk_->nodes[index_]; }
    const Node* operator->() const { return &chunk_->nodes[index_]; }
    Iterator& operator++() {
      ++index_;
      skip_used_chunks();
      return *this;
    }
    bool operator==(const Iterator& other) const { return chunk_ == other.chunk_ && index_ == other.index_; }

   private:
    // A list that took over another's chunks holds chunks that are not
    // full, and may hold empty ones.
    void skip_used_chunks() {
      while (chunk_ != nullptr && index_ == chunk_->used && chunk_->next != nullptr) {
        chunk_ = chunk_->next;
        index_ = 0;
      }
    }

    const Chunk* chunk_ = nullptr;
    int index_ = 0;
  };

  void start(MemoryPool& pool) {
    first_ = last_ = new_chunk(pool);
    count_ = 0;
  }
  // The node after the last, to be filled before add() appends it.
  Node& next_to_fill() { return last_->nodes[last_->used]; }
  // Appends the filled node and returns it; the next node to fill follows.
  Node& add(MemoryPool& pool) {
    Node& filled = last_->nodes[last_->used++];
    ++count_;
    if (last_->used == kPerChunk) {
      last_->next = new_chunk(pool);
      last_ = last_->next;
    }
    return filled;
  }
  int32_t count() const { return count_; }

  // Appends the objects of `other`, whose memory this list's pool has taken
  // over (MemoryPool::adopt); `other` is left without nodes. The objects
  // stay where they are: only the chunks are linked.
  void append(ObjectList& other) {
    if (other.count_ == 0) return;
    last_->next = other.first_;
    last_ = other.last_;
    count_ += other.count_;
    other.first_ = other.last_ = nullptr;
    other.count_ = 0;
  }

  Iterator begin() const { return Iterator(first_, 0); }
  Iterator end() const { return Iterator(last_, last_->used); }

  template <class Visit>
  void for_each(Visit visit) const {
    for (Iterator node = begin(); node != end(); ++node) visit(*node);
  }

 private:
  // The nodes are filled before they count, so a chunk's memory is not
  // cleared first (a label clears its text itself).
  static Chunk* new_chunk(MemoryPool& pool) {
    static_assert(std::is_trivially_destructible_v<Chunk> && std::is_trivially_default_constructible_v<Node>);
    Chunk* chunk = new (pool.allocate(sizeof(Chunk))) Chunk;
    chunk->next = nullptr;
    chunk->used = 0;
    return chunk;
  }

  Chunk* first_ = nullptr;
  Chunk* last_ = nullptr;
  int32_t count_ = 0;
};

}  // namespace nyplot

#endif
