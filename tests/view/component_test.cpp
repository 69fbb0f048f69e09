// The component framework: who hears of a component going, and loading.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/component.h"

namespace nyplot {
namespace {

class TListener : public TComponent {
 public:
  using TComponent::TComponent;
  std::vector<TComponent*> removed;
  int loaded = 0;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove) removed.push_back(component);
  }
  void Loaded() override { ++loaded; }
};

TEST(ComponentTest, RemovalReachesSiblingsAndSubscribersOnly) {
  TComponent form;
  TListener sibling(&form);
  TComponent otherForm;
  TListener subscriber(&otherForm);
  TListener bystander(&otherForm);
  auto going = std::make_unique<TComponent>(&form);
  TComponent* goingAddress = going.get();
  subscriber.FreeNotification(going.get());

  going.reset();

  EXPECT_EQ(sibling.removed, std::vector<TComponent*>{goingAddress});
  EXPECT_EQ(subscriber.removed, std::vector<TComponent*>{goingAddress});
  EXPECT_TRUE(bystander.removed.empty());
  EXPECT_EQ(form.Components().size(), 1u);
}

TEST(ComponentTest, WithdrawnSubscriptionHearsNothing) {
  TListener listener;
  auto going = std::make_unique<TComponent>();
  listener.FreeNotification(going.get());
  listener.RemoveFreeNotification(going.get());
  going.reset();
  EXPECT_TRUE(listener.removed.empty());
}

TEST(ComponentTest, ComponentsOutliveTheirOwnerAndHearOfIt) {
  auto form = std::make_unique<TComponent>();
  TComponent* formAddress = form.get();
  TListener child(form.get());
  // The subscriber goes first: the form must not call it later.
  auto subscriber = std::make_unique<TListener>();
  subscriber->FreeNotification(form.get());
  subscriber.reset();

  form.reset();

  EXPECT_EQ(child.Owner(), nullptr);
  ASSERT_FALSE(child.removed.empty());
  EXPECT_EQ(child.removed.back(), formAddress);
}

TEST(ComponentTest, EndLoadingClearsTheMarkAndCallsLoaded) {
  TListener form;
  TListener first(&form), second(&form);
  form.BeginLoading();
  EXPECT_TRUE(first.HasState(TComponentStateFlag::csLoading));
  form.EndLoading();
  EXPECT_FALSE(second.HasState(TComponentStateFlag::csLoading));
  EXPECT_EQ(first.loaded, 1);
  EXPECT_EQ(second.loaded, 1);
  EXPECT_EQ(form.loaded, 1);
}

TEST(ComponentTest, ComponentWithoutOwnerCanBeTheMainForm) {
  auto form = std::make_unique<TComponent>();
  SetMainForm(form.get());
  EXPECT_EQ(MainForm(), form.get());
  form.reset();
  EXPECT_EQ(MainForm(), nullptr);
}

}  // namespace
}  // namespace nyplot
