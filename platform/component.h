// The small component framework the view, port and app classes stand on:
// owner and name, the loading / destroying / designing states, removal
// notices and notification events.
//
// An owner does not delete its components: whoever creates a component
// holds it (usually in a unique_ptr). The owner only knows its components
// so that it can tell them when one of them, or the owner itself, goes.
#ifndef NYPLOT_PLATFORM_COMPONENT_H
#define NYPLOT_PLATFORM_COMPONENT_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nyplot {

// The root of everything that can be the sender of an event.
class TObject {
 public:
  virtual ~TObject() = default;
};

// Objects that are published as properties of a component.
class TPersistent : public TObject {};

using TNotifyEvent = std::function<void(TObject* sender)>;

enum class TComponentStateFlag : uint8_t { csLoading = 1, csDestroying = 2, csDesigning = 4 };

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner = nullptr);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  int32_t Tag = 0;

  bool HasState(TComponentStateFlag flag) const { return (state_ & static_cast<uint8_t>(flag)) != 0; }
  void SetDesigning(bool designing);

  // A form loading its components: BeginLoading marks the owner and every
  // component it owns as loading; EndLoading clears the mark and lets each
  // of them react through Loaded.
  void BeginLoading();
  void EndLoading();

  // Asks to be told when `component` goes, even when it has another owner.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // Marks the component as being destroyed and tells everyone concerned
  // that it goes. Runs once; the destructor calls it too, but a class whose
  // members others touch while they react must call it first thing in its
  // own destructor, while those members still exist.
  void Destroying();

 protected:
  virtual void Loaded() {}
  // `component` is going (opRemove) or came (opInsert).
  virtual void Notification(TComponent* component, TOperation operation);

 private:
  void SetState(TComponentStateFlag flag, bool on);
  void Insert(TComponent* component);
  void Remove(TComponent* component);

  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  std::string name_;
  uint8_t state_ = 0;
  bool removalSent_ = false;
};

// The application's main form, which components created without an owner
// take as theirs. Process-wide, like the application itself.
TComponent* MainForm();
void SetMainForm(TComponent* form);

}  // namespace nyplot

#endif
