#include "core/engine/organisation.h"

namespace vornell {

FootOrganisation dispatchFoot(bool dedicatedSprayer, bool searchersContinue) {
    if (dedicatedSprayer) {
        return searchersContinue ? FootOrganisation::DedicatedMoveOn
                                 : FootOrganisation::DedicatedHalt;
    }
    return searchersContinue ? FootOrganisation::AllSprayMoveOn : FootOrganisation::AllSprayHalt;
}

}  // namespace vornell
