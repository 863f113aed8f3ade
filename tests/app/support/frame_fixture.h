/*
 * Starts a MainFrame on a provider container wired to a TestHost, and offers helpers that click
 * title-bar controls, push global updates and read back the calls the host received. The frame
 * pointer stays null until build() has made it, so the helpers that reach the title bar need
 * build() first. setSettings() works on the container alone, so a derived SetUp() can use it to
 * choose the settings before it calls build().
 */
#pragma once
// The main frame against the test host, shown in a window of 1280 by 720, connected and settled.
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/frame/main_frame.h"
#include "app/frame/title_bar.h"
#include "app/startup/startup_gate_view.h"
#include "support/widget_test_support.h"
#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "host_api/connection_providers.h"
#include "platform/window_facade.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::app::testing {

using namespace std::chrono_literals;

class FrameFixture : public ::testing::Test {
 protected:
  void SetUp() override { build(); }
  // A light system, and a placeholder in the settings dialog.
  virtual MainFrameOptions frameOptions() { return MainFrameOptions{nullptr, nullptr, false}; }

  void build() {
    // The channel's state watcher misses a change that happens before it first looks (reported to the
    // connection's owner): let it start before the frame makes the first call.
    channelWatch = container.listen(host_api::grpcChannelProvider, [](const auto&) {});
    pumpFor(50ms);
    frame = new MainFrame(*env, container, &window, frameOptions());
    window.setContent(frame);
    window.setSize(QSizeF(1280, 720));
    window.show();
    // A failed ASSERT leaves build() but not the SetUp() that called it; gtest then skips the test
    // body.
    ASSERT_TRUE(waitUntil([&] { return frame->gate()->showsChild(); }))
        << frame->gate()->statusText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !container.read(host_api::connectionProblemProvider); }));
    settle();
  }

  void settle() { pumpFor(30ms); }
  TitleBar& bar() { return *frame->titleBar(); }
  // A missing key is recorded as a non-fatal failure and null is returned, so callers check the
  // pointer before they use it.
  QWidget* control(const char* key) {
    QWidget* c = bar().control(QString::fromLatin1(key));
    EXPECT_NE(c, nullptr) << key;
    return c;
  }
  void click(const char* key) {
    QWidget* c = control(key);
    if (c) QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
    settle();
  }
  // Waits for the frame's stream to be open first, so that the update has a receiver.
  void pushGlobal(const generated::OccasionalGlobalUpdate& update) {
    ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalGlobalUpdates", 1));
    generated::GetOccasionalGlobalUpdatesReply reply;
    *reply.add_globalupdates() = update;
    host.push("GetOccasionalGlobalUpdates", reply);
  }
  std::vector<generated::TriggerInstanceAction> instanceActions() {
    std::vector<generated::TriggerInstanceAction> out;
    for (const auto& call : host.calls("TriggerInstance"))
      out.push_back(call.as<generated::TriggerInstanceRequest>().action());
    return out;
  }
  void setSettings(const std::function<void(model::Settings&)>& change) {
    auto s = container.read(ui_kit::settingsStateProvider);
    change(s);
    container.set(ui_kit::settingsStateProvider, s);
    settle();
  }
  // The cast is unchecked: the key must keep naming an IconTextButton.
  QString switcherText() {
    auto* switcher = static_cast<ui_kit::IconTextButton*>(control("title-bar/theme-switcher"));
    return switcher && switcher->label() ? switcher->label()->text() : QString();
  }
  const ui_kit::RecordingUrlLauncher& launcher() {
    return static_cast<const ui_kit::RecordingUrlLauncher&>(env->urlLauncher());
  }

  // Members are destroyed in reverse order: the window goes first, then the subscription, the
  // environment and the container, and the host last.
  test::TestHost host;
  platform::ProviderContainer container{testing::grpcTo(host)};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  platform::Subscription channelWatch;
  platform::WindowFacade window;
  MainFrame* frame = nullptr;
};

}  // namespace vornakit::app::testing
