#pragma once
// The C boundary between the app and a host process that embeds it.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Signature shared by the host's send function and the app's receive callback: a block of bytes and
// its length. Blocks handed to the app's receive callback are allocated by the host with malloc and
// become the app's, which releases them with free.
typedef void (*VornakitNativeMessageFn)(uint8_t* data, int32_t length);

// The host's embedding channel: a named method channel on which the app invokes methods without
// arguments. `invoke` returns 1 and writes the method's integer result on success, 0 when the
// invocation failed or had no result.
typedef struct VornakitEmbeddingChannel {
  const char* name;
  void* context;
  int (*invoke)(void* context, const char* method, int64_t* result);
} VornakitEmbeddingChannel;

// Runs the app to completion. `channel` is null for a standalone process.
int vornakit_app_main(int argc, char** argv, const VornakitEmbeddingChannel* channel);

#ifdef __cplusplus
}
#endif
