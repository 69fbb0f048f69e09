#include "port/port_error_text.h"

namespace nyplot {

std::string PortErrorText(int code) {
  switch (code) {
    case -1: return "Gerätenummer ist ungültig bzw. wird nicht unterstützt";
    case -2: return "Anschluß ist bereits geöffnet.";
    case -3: return "Anschluß ist nicht geöffnet.";
    case -4: return "Kann Warteschlange nicht einrichten.";
    case -5: return "Default Parameter sind ungültig.";
    case -10: return "Anschluß ist nicht verfügbar bzw. von anderem Gerät blockiert).";
    case -11: return "Spezifizierte Bytegröße ist ungültig.";
    case -12: return "Baudrate wird von diesem Gerät nicht unterstützt.";
    default: return "Kommunikationsfehler beim Öffnen aufgetreten" + std::to_string(code);
  }
}

}  // namespace nyplot
