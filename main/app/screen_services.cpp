/*
 * Holds the one ScreenServices, built on first use with every hook empty.
 */
#include "main/app/screen_services.h"

namespace qdx::app {

ScreenServices& screen_services() {
  static ScreenServices services;
  return services;
}

}  // namespace qdx::app
