/*
 * Asks the kit itself whether it runs, so a repeated call leaves a running kit alone.
 */
#include "services/KV_MobileKitManager.h"

#include "platform/services/PlatformServices.h"

void KV_MobileKitManager::Initialize() {
    MobileKit& kit = PlatformServices::Get().mobileKit();
    if (!kit.IsRunning()) kit.Start();
}
