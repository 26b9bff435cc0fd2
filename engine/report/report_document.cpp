/*
 * Small text services for report readers: ending a buffer at its first newline or at a CP932-safe
 * byte limit, and testing for a CP932 lead byte.
 */
#include "engine/report/report_document.h"

#include <cstring>
#include <string_view>

#include "platform/text/cp932.h"

namespace qdx::engine {

void cut_newline(char* buffer, int n) {
  if (n <= 0) return;
  for (int i = 0; i < n; ++i)
    if (buffer[i] == '\n') buffer[i] = '\0';
  // Runs even when a newline was found, so a buffer without one still ends in a zero.
  buffer[n - 1] = '\0';
}

int is_sjis_lead(unsigned char b) { return text::is_cp932_lead(b) ? 1 : 0; }

void sjis_cut(char* buffer, int n, int limit) {
  if (n <= 0) return;
  buffer[n - 1] = '\0';
  size_t len = std::strlen(buffer);
  if (static_cast<int>(len) < limit) return;
  buffer[text::cut_cp932(std::string_view(buffer, len), limit).size()] = '\0';
}

}  // namespace qdx::engine
