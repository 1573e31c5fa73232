/*
 * Counts and looks up a revision's checks, and gives the JSON and CSV names of groups, types and
 * states. Only checks in the Ejercicio group that are not ParaRevisar enter either count.
 */
#include "resultado.h"

namespace comprobador {

int Revision::correctos() const {
    int n = 0;
    // The bools add as 0 or 1, so a check counts only if it counts in the mark and passed.
    for (const Comprobacion& c : comprobaciones) n += c.cuenta() && c.paso();
    return n;
}

int Revision::total() const {
    int n = 0;
    for (const Comprobacion& c : comprobaciones) n += c.cuenta();
    return n;
}

const Comprobacion* Revision::buscar(const std::string& id) const {
    for (const Comprobacion& c : comprobaciones) {
        // With repeated ids the first one in the list is returned.
        if (c.id == id) return &c;
    }
    return nullptr;
}

bool Revision::compila() const {
    const Comprobacion* c = buscar("compilacion");
    // A missing "compilacion" check reads as not compiling.
    return c != nullptr && c->paso();
}

const char* nombre(Grupo g) {
    switch (g) {
        case Grupo::Ejercicio:
            return "ejercicio";
        case Grupo::Decision:
            return "decision";
        case Grupo::Robustez:
            return "robustez";
        case Grupo::Preparacion:
            return "preparacion";
    }
    // A value outside the enum yields an empty name.
    return "";
}

const char* nombre(Tipo t) {
    switch (t) {
        case Tipo::Compilacion:
            return "compilacion";
        case Tipo::Caso:
            return "caso";
        case Tipo::Sorteo:
            return "sorteo";
        case Tipo::Funcion:
            return "funcion";
        case Tipo::Robustez:
            return "robustez";
        case Tipo::Tecnica:
            return "tecnica";
    }
    return "";
}

std::string recortada(const std::string& texto, std::size_t maximo) {
    if (texto.size() <= maximo) return texto;
    // Backs up past UTF-8 continuation bytes (10xxxxxx) so the cut falls before a character start:
    // with maximo 5 and "é" at bytes 4–5, corte ends at 4.
    std::size_t corte = maximo;
    while (corte > 0 && (static_cast<unsigned char>(texto[corte]) & 0xC0) == 0x80) --corte;
    return texto.substr(0, corte) + "\n[… recortado: " + std::to_string(texto.size()) +
           " bytes en total]";
}

const char* nombre(Estado e) {
    switch (e) {
        case Estado::Paso:
            return "paso";
        case Estado::Fallo:
            return "fallo";
        case Estado::NoEjecutada:
            return "no_ejecutada";
        case Estado::ParaRevisar:
            return "para_revisar";
        case Estado::ErrorPropio:
            return "error_del_comprobador";
    }
    return "";
}

}  // namespace comprobador
