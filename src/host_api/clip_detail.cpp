/*
 * Delivers a clip's peak data as a future, either read from the bundled demo asset or queried from
 * the matrix service. The family at the end chooses the source per clip id, and both paths wrap
 * their result in the same ClipDetail, so watchers needn't know which one ran.
 */
#include "host_api/clip_detail.h"

#include <QFile>
#include <stdexcept>

#include "generated/queries.pb.h"
#include "host_api/service_providers.h"

namespace vornakit::host_api {
namespace {

platform::Future<ClipDetail> demoClipDetail() {
  QFile file(QString::fromUtf8(kDemoPeakAsset));
  // An unreadable asset becomes a failed future rather than an exception, so it reaches watchers
  // as an error value.
  if (!file.open(QIODevice::ReadOnly)) {
    return platform::Future<ClipDetail>::failed(
        std::make_exception_ptr(std::runtime_error("The demo peak file is missing from the app")));
  }
  const QByteArray bytes = file.readAll();
  auto reply = std::make_shared<generated::GetClipDetailReply>();
  // Passing the length keeps zero bytes inside the binary data, which a plain C string would cut
  // off.
  reply->set_reapeaks(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return platform::Future<ClipDetail>::ready(ClipDetail{std::move(reply)});
}

platform::Future<ClipDetail> hostClipDetail(const MatrixService& service, const std::string& clipId) {
  return service.getClipDetail(clipId).then([](const generated::GetClipDetailReply& reply) {
    return ClipDetail{std::make_shared<const generated::GetClipDetailReply>(reply)};
  });
}

}  // namespace

const platform::StateProvider<bool> demoModeProvider{"demoModeProvider", [] { return false; }};

const platform::AsyncProviderFamily<ClipDetail, std::string> clipDetailFamily{
    "clipDetailProvider", [](platform::Ref& ref, const std::string& clipId) {
      // Watched, so switching the mode rebuilds the detail; the matrix service is not even looked
      // up while demo mode is on.
      if (ref.watch(demoModeProvider)) return demoClipDetail();
      return hostClipDetail(*ref.watch(matrixServiceProvider), clipId);
    }};

const platform::ProviderOf<platform::AsyncValue<ClipDetail>>& clipDetailProvider(const std::string& clipId) {
  return clipDetailFamily(clipId);
}

}  // namespace vornakit::host_api
