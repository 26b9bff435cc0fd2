#include "main/datastore/older_data.h"

namespace qdx::data {

void subConvOldData(DesignData&, int) {}
void subConvSiUnits(DesignData&) {}
void subConvYoatsuVer2(DesignData&) {}
void subConvBlkGmtp(DesignData&) {}

}  // namespace qdx::data
