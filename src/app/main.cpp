#include "platform/log/Log.h"

int main() {
    Log("<b><color=teal>KORVALEN ► </color></b>starting");
    return 0;
}
