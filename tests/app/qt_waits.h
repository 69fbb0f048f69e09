// Waiting in a GoogleTest test for something the event loop brings about.
// QtTest's QTRY_ macros cannot serve here: when their condition never
// comes true they end the test early, and GoogleTest counts it as passed.
#ifndef NYPLOT_TESTS_APP_QT_WAITS_H
#define NYPLOT_TESTS_APP_QT_WAITS_H

#include <gtest/gtest.h>

#include <QTest>

// Lets events through until `condition` holds, for `ms` milliseconds at
// most; the test fails (ASSERT_: and ends) when it never does.
#define EXPECT_EVENTUALLY_WITHIN(condition, ms) \
  EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, ms)) << "never came true: " #condition
#define ASSERT_EVENTUALLY_WITHIN(condition, ms) \
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, ms)) << "never came true: " #condition
#define EXPECT_EVENTUALLY(condition) EXPECT_EVENTUALLY_WITHIN(condition, 5000)
#define ASSERT_EVENTUALLY(condition) ASSERT_EVENTUALLY_WITHIN(condition, 5000)

#endif
