/*
 * Resolves the title bar's contribution in two steps, watching first which page contributes and
 * then that page's own provider, so a change in either reaches the frame.
 */
#include "ui_kit/title_bar_contribution.h"

#include <QObject>

namespace vornakit::ui_kit {

const platform::StateProvider<TitleBarContributor> titleBarContributorProvider{
    "titleBarContributorProvider", [] { return TitleBarContributor{}; }};

const platform::Provider<TitleBarContribution> titleBarContributionProvider{
    "titleBarContributionProvider", [](platform::Ref& ref) {
      const auto* source = ref.watch(titleBarContributorProvider).source;
      return source ? ref.watch(*source) : TitleBarContribution{};
    }};

PageContribution::PageContribution(platform::ProviderContainer& container,
                                   const TitleBarContributionSource& source)
    : container_(container), containerAlive_(container.context()) {
  // Only the address of `source` is kept, so it must outlive this registration.
  container.set(titleBarContributorProvider, TitleBarContributor{&source, this});
}

PageContribution::~PageContribution() {
  if (!containerAlive_) return;
  // If page B registers before page A is destroyed, the owner is already B and A leaves it alone.
  if (container_.read(titleBarContributorProvider).owner == this)
    container_.set(titleBarContributorProvider, TitleBarContributor{});
}

}  // namespace vornakit::ui_kit
