/*
 * Turns raw GCC output into at most four short Spanish hints for a student. pistasDelCompilador
 * walks the output line by line. leerMensaje recognises a located diagnostic or a linker message
 * in English or Spanish. marcaDe and llaveAbierta read the source snippet and the notes that
 * follow it, and explicar matches the message text against known phrases to give a type key and a
 * hint. The type key is what deduplicates, so two messages that map to the same key give one hint,
 * and kCabeceras supplies the header for standard names written without std:: or without their
 * include.
 */
#include "explicar.h"

#include <map>
#include <set>

#include "catalogo.h"
#include "compilacion.h"
#include "texto.h"

namespace comprobador {

namespace {

// Lo que sale de la biblioteca estándar sin std:: o sin su #include, con su cabecera.
const std::map<std::string, std::string> kCabeceras = {
    {"cout", "iostream"},
    {"cin", "iostream"},
    {"cerr", "iostream"},
    {"endl", "iostream"},
    {"string", "string"},
    {"getline", "string"},
    {"vector", "vector"},
    {"setprecision", "iomanip"},
    {"fixed", "ios"},
    {"sqrt", "cmath"},
    {"pow", "cmath"},
    {"fabs", "cmath"},
    {"abs", "cstdlib"},
    {"printf", "cstdio"},
    {"scanf", "cstdio"},
    {"strlen", "cstring"},
    {"strcpy", "cstring"},
    {"atof", "cstdlib"},
    {"atoi", "cstdlib"},
    {"swap", "utility"},
    {"max", "algorithm"},
    {"min", "algorithm"},
    {"numeric_limits", "limits"},
    {"function", "functional"},
};

// Dónde cae la marca del compilador (la ^ bajo la línea que copia) dentro de esa línea.
enum class Marca { Desconocida, AlFinal, AlPrincipio, EnMedio };

// Una línea del compilador: dónde y qué dice, con las comillas tipográficas como rectas.
struct Mensaje {
    // Source line of the diagnostic; it stays 0 for linker messages, which makes enLaLinea give no
    // place prefix.
    int linea = 0;
    std::string clase;  // "error", "aviso" o "enlace"
    std::string texto;
    // Set later by marcaDe, only from the snippet right after the message; leerMensaje leaves it
    // as Desconocida.
    Marca marca = Marca::Desconocida;
    // Stays 0 when no note appears in the four lines after the message; only the «expected '}'
    // before» hint reads it.
    int abierta = 0;  // la línea de la «{» que una nota señala como la que no se cerró
};

// Takes its argument by value and returns the altered copy, so the caller's line is untouched and
// later searches for phrases and quoted names only need the straight "'".
std::string rectas(std::string l) {
    for (const char* curva : {"\xE2\x80\x98", "\xE2\x80\x99"}) {
        // Searching again from p is enough: the byte now at p is the one-byte "'", which cannot
        // start either three-byte sequence, so earlier text is never rescanned.
        for (std::size_t p = l.find(curva); p != std::string::npos; p = l.find(curva, p))
            l.replace(p, 3, "'");
    }
    return l;
}

// La línea de «archivo:línea:columna» justo antes de la posición p (el «: error: » que la
// sigue): dos números tras los dos últimos «:». 0 si no los hay.
int lineaAntesDe(const std::string& l, std::size_t p) {
    // p is where the «: error: » style marker starts, i.e. the colon right after the column.
    // Example «f.cpp:3:9: error: x»: dos is the colon before 9, uno the colon before 3, fila is
    // "3", columna is "9", and the result is 3.
    if (p == 0 || p == std::string::npos) return 0;
    // Starting at p - 1 skips the colon at p itself.
    const std::size_t dos = l.rfind(':', p - 1);
    const std::size_t uno =
        dos == std::string::npos || dos == 0 ? std::string::npos : l.rfind(':', dos - 1);
    if (uno == std::string::npos) return 0;
    const std::string fila = l.substr(uno + 1, dos - uno - 1);
    const std::string columna = l.substr(dos + 1, p - dos - 1);
    const auto cifras = [](const std::string& t) {
        // Both parts must be all digits; capping them at eight digits keeps std::stoi within int
        // range, so a huge number gives 0 instead of an exception.
        return !t.empty() && t.size() < 9 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    return cifras(fila) && cifras(columna) ? std::stoi(fila) : 0;
}

// «archivo:línea:columna: error: texto» (o warning, o aviso); o un error del enlazador.
bool leerMensaje(const std::string& linea, Mensaje& m) {
    // Quotes are straightened before matching, so the names later quoted from m.texto use "'".
    const std::string l = rectas(linea);
    for (const char* clase :
         {": error: ", ": fatal error: ", ": error fatal: ", ": warning: ", ": aviso: "}) {
        const std::size_t p = l.find(clase);
        if (p == std::string::npos) continue;
        m.linea = lineaAntesDe(l, p);
        // A match without a numeric «línea:columna» before it is not a located diagnostic, so the
        // remaining forms, and then the linker check, are tried.
        if (m.linea == 0) continue;
        // Every form containing "error", fatal ones included, becomes "error"; warning and aviso
        // become "aviso".
        m.clase = std::string(clase).find("error") != std::string::npos ? "error" : "aviso";
        // The text keeps everything after the marker, e.g. «expected ';' before 'return'».
        m.texto = l.substr(p + std::string(clase).size());
        return true;
    }
    // Linker messages carry no source line, so they are recognised by their wording alone and kept
    // whole as the text.
    if (l.find("undefined reference to") != std::string::npos ||
        (l.find("referencia a `") != std::string::npos &&
         l.find("sin definir") != std::string::npos)) {
        m.linea = 0;
        m.clase = "enlace";
        m.texto = l;
        return true;
    }
    return false;
}

// Lo que sigue a la barra de una línea del fragmento que GCC copia bajo el mensaje: «    5 |
// código» (con el número de la línea) o «      |    ^» (la marca). false si no es de esas.
bool trozoDelFragmento(const std::string& l, bool conNumero, std::string& resto) {
    // Leading spaces are skipped; a blank or empty line is not a snippet line.
    const std::size_t inicio = l.find_first_not_of(' ');
    if (inicio == std::string::npos) return false;
    std::size_t barra = inicio;
    if (conNumero) {
        // With conNumero the line must be digits followed by " |": in «    5 | int x = 3» inicio
        // is 4, the digit run ends at 5, and after the increment barra is 6, on the bar.
        barra = l.find_first_not_of("0123456789", inicio);
        if (barra == inicio || barra == std::string::npos || l.compare(barra, 2, " |") != 0)
            return false;
        ++barra;
    }
    // Without conNumero the first non-blank character itself must be the bar, as in the marker
    // line.
    if (l[barra] != '|') return false;
    // resto drops the bar and the one space after it, so columns in resto count from the start of
    // the source text; a line ending at the bar gives "".
    resto = l.size() > barra + 2 ? l.substr(barra + 2) : "";
    return true;
}

// Los caracteres (no los bytes) de un texto UTF-8: GCC alinea la marca por caracteres.
std::size_t caracteres(const std::string& t, std::size_t bytes) {
    // Counts each byte among the first `bytes` that is not a UTF-8 continuation byte (10xxxxxx),
    // so «número» counts six characters in seven bytes; a count past the end stops at t.size().
    std::size_t n = 0;
    for (std::size_t i = 0; i < bytes && i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) ++n;
    return n;
}

// Dónde cae la marca en su línea, leyendo las líneas que siguen al mensaje: tras el código (lo
// que falta va al final de esa línea), en su primera palabra (va al final de la anterior) o en
// medio.
Marca marcaDe(const std::vector<std::string>& lineas, std::size_t mensaje, int linea) {
    std::string codigo, marca;
    // Only the line right after the message is used: it must be the snippet of the same line
    // number, with that number starting the line, otherwise the place of the mark is unknown.
    const std::size_t i = mensaje + 1;
    if (i >= lineas.size() || !trozoDelFragmento(lineas[i], true, codigo) ||
        lineas[i].find(std::to_string(linea) + " |") != lineas[i].find_first_not_of(' '))
        return Marca::Desconocida;
    // The line after the snippet must be the marker line, starting with the bar.
    if (i + 1 >= lineas.size() || !trozoDelFragmento(lineas[i + 1], false, marca))
        return Marca::Desconocida;
    const std::size_t sombrero = marca.find('^');
    // The caret must be the first non-space after the bar; a marker that starts with '~' or
    // anything else gives Desconocida.
    if (sombrero == std::string::npos || marca.find_first_not_of(' ') != sombrero)
        return Marca::Desconocida;
    const std::size_t columna = sombrero;  // la marca va tras blancos: un carácter cada uno
    const std::size_t primero = codigo.find_first_not_of(" \t");
    const std::size_t ultimo = codigo.find_last_not_of(" \t");
    // A snippet of only blanks has no code to compare the caret with.
    if (primero == std::string::npos) return Marca::Desconocida;
    // caracteres(codigo, ultimo) is the character index of the last non-blank. Example: in «    x
    // = x + 1» the last non-blank is at 12 and the first at 4, so a caret at 13 gives AlFinal and
    // a caret at 4 gives AlPrincipio.
    if (columna > caracteres(codigo, ultimo)) return Marca::AlFinal;
    // The <= makes a caret exactly on the first non-blank count as the start of the line.
    if (columna <= caracteres(codigo, primero)) return Marca::AlPrincipio;
    return Marca::EnMedio;
}

// La línea de la nota «archivo:línea:columna: note: to match this '{'» que sigue a un mensaje (0
// si no la hay).
int llaveAbierta(const std::vector<std::string>& lineas, std::size_t mensaje) {
    // Only the four lines after the message are scanned, room for the snippet, its marker and the
    // note; the first note found wins.
    for (std::size_t j = mensaje + 1; j < lineas.size() && j <= mensaje + 4; ++j) {
        const std::string l = rectas(lineas[j]);
        std::size_t p = l.find(": note: to match this '{'");
        // The Spanish prefix is searched with the English note text after it.
        if (p == std::string::npos) p = l.find(": nota: to match this '{'");
        // The note's own «archivo:línea:columna» gives the line of the unclosed brace; a note
        // without a numeric position gives 0.
        if (p != std::string::npos) return lineaAntesDe(l, p);
    }
    return 0;
}

// La última cita ('...') del texto: en «expected ';' before 'int'», int.
std::string ultimaCita(const std::string& texto) {
    const std::size_t b = texto.rfind('\'');
    // b == 0 leaves no room for an opening quote, and a text with a single quote gives "".
    if (b == std::string::npos || b == 0) return "";
    // Example «expected ';' before 'int'»: b is the last quote, a the one before it, and the
    // result is "int".
    const std::size_t a = texto.rfind('\'', b - 1);
    return a == std::string::npos ? "" : texto.substr(a + 1, b - a - 1);
}

// La cabecera de «#include <cabecera>» en el texto, si la hay.
std::string cabeceraCitada(const std::string& texto) {
    const std::size_t p = texto.find("#include <");
    if (p == std::string::npos) return "";
    // 10 is the length of «#include <», so inicio is the first character of the header name.
    const std::size_t inicio = p + 10;
    const std::size_t fin = texto.find('>', inicio);
    if (fin == std::string::npos) return "";
    const std::string nombre = texto.substr(inicio, fin - inicio);
    // Only lowercase letters and '_' pass; any other character, digits included, gives "".
    return nombre.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == std::string::npos ? nombre
                                                                                        : "";
}

// True as soon as any one phrase occurs in the text; the lists pair each English message with its
// Spanish wording.
bool contiene(const std::string& texto, std::initializer_list<const char*> trozos) {
    for (const char* t : trozos)
        if (texto.find(t) != std::string::npos) return true;
    return false;
}

// La primera cita ('...' o `...') del texto.
std::string citado(const std::string& texto) {
    // The opening may be ' or `, so a name opened with ` and closed with ' is read too.
    const std::size_t a = texto.find_first_of("'`");
    if (a == std::string::npos) return "";
    const std::size_t b = texto.find('\'', a + 1);
    // Without a closing quote the result is "".
    return b == std::string::npos ? "" : texto.substr(a + 1, b - a - 1);
}

std::string enLaLinea(int linea) {
    return linea > 0 ? "En la línea " + std::to_string(linea) + ", " : "";
}

// Lo que el ejercicio pide de ese nombre, si es suyo: « El ejercicio pide: int f(int)».
std::string delEjercicio(const nucleo::Ejercicio& ejercicio, const std::string& nombre) {
    // An empty signature from firmaDe adds nothing to the hint.
    const std::string firma = nucleo::firmaDe(ejercicio, nombre);
    return firma.empty() ? "" : " El ejercicio pide: " + firma + ".";
}

// La pista de un mensaje y su tipo (para decir cada tipo una vez); "" si no es de los conocidos.
std::pair<std::string, std::string> explicar(const nucleo::Ejercicio& ejercicio, const Mensaje& m,
                                             const std::string& siguiente) {
    // The first element is the type key that pistasDelCompilador uses to say each kind once, the
    // second the hint; the first matching phrase wins.
    const std::string& t = m.texto;
    const std::string donde = enLaLinea(m.linea);
    // Warnings only give the three hints below; any other warning, such as an unused variable,
    // gives an empty type and is dropped.
    if (m.clase == "aviso") {
        if (contiene(t, {"no return statement in function returning non-void",
                         "control reaches end of non-void function",
                         "no hay una declaración de devolución",
                         "el control alcanza el final de una función que no es void"}))
            return {"return", donde +
                                  "una función que devuelve un valor puede acabar sin "
                                  "return: falta el return de algún camino."};
        // The type "=" is shared with the lvalue assignment error below, so only the first of the
        // two is said.
        if (contiene(t, {"suggest parentheses around assignment used as truth value",
                         "se sugieren paréntesis alrededor de la asignación usada como valor "
                         "verdadero"}))
            return {"=", donde + "la condición asigna (=) en lugar de comparar (==)."};
        if (contiene(t, {"suggest braces around empty body",
                         "se sugieren llaves alrededor del cuerpo vacío"}))
            return {"if;", donde +
                               "el if acaba en «;» justo tras su condición: lo que sigue se hace "
                               "siempre."};
        return {"", ""};
    }
    // The type includes the name, so each undefined function is explained once; a missing main
    // shares "main" with the «'::main' must return 'int'» hint.
    if (m.clase == "enlace") {
        const std::string nombre = citado(t);
        if (nombre == "main")
            return {"main", "Falta la función main: todo programa necesita su int main()."};
        return {"enlace:" + nombre, "«" + nombre +
                                        "» está declarada pero no definida: falta su cuerpo, o la "
                                        "definición tiene otra firma que la declaración."};
    }
    if (contiene(t, {"expected ';'", "expected ',' or ';'", "se esperaba ';'",
                     "se esperaba ',' o ';'"})) {
        // GCC marca lo que sigue al «;» que falta, o el final de lo anterior: la marca dice en
        // qué línea falta.
        const std::string linea = std::to_string(m.linea);
        if (m.marca == Marca::AlFinal)
            return {";", "Falta un «;» al final de la línea " + linea + "."};
        const std::string antes = ultimaCita(t);
        // A mark in the middle, as in «int a = 1 int b = 2;», names the quoted token the «;» goes
        // before; an empty or «;» quote falls to the last case, which also covers Desconocida.
        if (m.marca == Marca::EnMedio && !antes.empty() && antes != ";")
            return {";", "Falta un «;» en la línea " + linea + ", antes de «" + antes +
                             "» (o, si la instrucción sigue, un operador como «<<»)."};
        return {";", "Falta un «;» al final de la instrucción anterior a la línea " + linea +
                         " (el compilador lo nota al llegar a lo que sigue)."};
    }
    // These are noticed at the end of the input or at a stray brace, so the hint blames the braces
    // as a whole and only quotes where the compiler noticed.
    if (contiene(t, {"expected '}' at end of input", "expected declaration before '}'",
                     "se esperaba '}' al final de la entrada"}))
        return {"}",
                "Las llaves no cuadran: falta una «}» o sobra una (el compilador lo nota en "
                "la línea " +
                    std::to_string(m.linea) + "). Cada { necesita su }."};
    if (contiene(t, {"expected '}' before", "se esperaba '}' antes de"})) {
        const std::string antes = ultimaCita(t);
        return {"}", donde + "falta una «}»" + (antes.empty() ? "" : " antes de «" + antes + "»") +
                         (m.abierta > 0 ? ": la «{» de la línea " + std::to_string(m.abierta) +
                                              " sigue abierta"
                                        : "") +
                         ". Cada { necesita su }."};
    }
    if (contiene(t, {"No such file or directory", "No existe el fichero o el directorio"})) {
        // For «iostrem: No such file or directory» the header is the text before the first colon,
        // «iostrem».
        const std::string cabecera = t.substr(0, t.find(':'));
        return {"cabecera:" + cabecera,
                donde + "no hay ninguna cabecera «" + cabecera +
                    "»: ¿está bien escrito el #include? (iostream, string, cmath...)"};
    }
    if (contiene(t, {"'::main' must return 'int'", "'::main' debe devolver 'int'"}))
        return {"main", "main se declara int main(): devuelve un int, el estado del programa."};
    if (contiene(t, {"'else' without a previous 'if'", "'else' sin un 'if' previo"}))
        return {"else", donde +
                            "un else sin su if: ¿hay un «;» justo tras la condición del if, o el "
                            "if lleva más de una instrucción sin llaves?"};
    if (contiene(t, {"missing terminating", "falta el carácter terminando",
                     "falta el carácter de terminación"}))
        return {"\"", donde + "una cadena no se cierra: falta la comilla \" del final."};
    if (contiene(t, {"was not declared in this scope", "no se declaró en este ámbito"})) {
        const std::string nombre = citado(t);
        // Known standard names get the std:: and #include advice under the "std:" key, kept apart
        // from the "include:" key below.
        const auto cabecera = kCabeceras.find(nombre);
        if (cabecera != kCabeceras.end())
            return {"std:" + nombre,
                    donde + "«" + nombre + "» es de la biblioteca estándar: escríbelo std::" +
                        nombre + " y pon #include <" + cabecera->second + "> al principio."};
        // Any other undeclared name may belong to the exercise, so its required signature is
        // appended when firmaDe finds one.
        return {"nombre:" + nombre,
                donde + "«" + nombre +
                    "» no está declarado: ¿está mal escrito, se usa antes de declararlo o fuera "
                    "del bloque donde se declaró?" +
                    delEjercicio(ejercicio, nombre)};
    }
    if (contiene(t, {"is not a member of 'std'", "no es un miembro de 'std'"})) {
        const std::string nombre = citado(t);
        // A note in the following lines may quote the header to include; it wins, and the table is
        // only used when no header was cited.
        std::string cabecera = cabeceraCitada(rectas(siguiente));
        if (cabecera.empty() && kCabeceras.count(nombre) != 0) cabecera = kCabeceras.at(nombre);
        return {"include:" + nombre,
                donde + "std::" + nombre + " necesita su cabecera" +
                    (cabecera.empty() ? "" : ": pon #include <" + cabecera + "> al principio") +
                    "."};
    }
    if (contiene(t, {"too few arguments to function", "faltan argumentos para la función"})) {
        // nombreCitado is applied to the quoted text before the name is shown and looked up in the
        // exercise; both argument-count hints share the key "argumentos:" plus the name.
        const std::string nombre = nombreCitado(citado(t));
        return {"argumentos:" + nombre, donde + "la llamada a «" + nombre +
                                            "» lleva menos argumentos que parámetros tiene." +
                                            delEjercicio(ejercicio, nombre)};
    }
    if (contiene(t, {"too many arguments to function", "demasiados argumentos para la función"})) {
        const std::string nombre = nombreCitado(citado(t));
        return {"argumentos:" + nombre, donde + "la llamada a «" + nombre +
                                            "» lleva más argumentos que parámetros tiene." +
                                            delEjercicio(ejercicio, nombre)};
    }
    // A stream used with the wrong operator shows up as no matching operator for that stream type;
    // both directions share the key "flujo".
    if (contiene(t, {"no match for 'operator<<' (operand types are 'std::istream",
                     "no match for 'operator>>' (operand types are 'std::ostream"}))
        return {"flujo", donde + "cin se usa con >> y cout con <<: ¿están al revés?"};
    // Every conversion error shares the key "tipo", so only one such hint is given.
    if (contiene(t, {"cannot convert", "invalid conversion from", "no se puede convertir",
                     "conversión inválida de", "to non-scalar type"}))
        return {"tipo", donde +
                            "un valor no es del tipo que se espera (un texto donde va un "
                            "número, un puntero donde va un valor...): revisa el tipo de la "
                            "variable o del parámetro."};
    // The key "return" is the same as the missing-return warning's, so only one of the two is
    // said.
    if (contiene(t, {"return-statement with no value", "declaración return sin valores"}))
        return {"return", donde + "un return sin valor, en una función que debe devolver uno."};
    if (contiene(t, {"return-statement with a value, in function returning 'void'",
                     "declaración return con un valor, en una función que devuelve 'void'"}))
        return {"return-void", donde +
                                   "un return con valor, en una función void (que no "
                                   "devuelve nada)."};
    if (contiene(t, {"lvalue required as left operand of assignment",
                     "se requiere un l-valor como operando izquierdo de la asignación"}))
        return {"=", donde +
                         "se asigna (=) a algo que no es una variable: ¿querías comparar "
                         "con ==?"};
    if (contiene(t, {"redeclaration of", "redeclaración de", "redefinition of", "redefinición de",
                     "conflicting declaration", "declaración en conflicto"})) {
        // Redeclaration, redefinition and conflicting declaration share one key per name.
        const std::string nombre = nombreCitado(citado(t));
        return {"dos veces:" + nombre, donde + "«" + nombre +
                                           "» se declara dos veces: quita una de las dos o "
                                           "cambia un nombre."};
    }
    if (contiene(t, {"expected primary-expression before", "se esperaba una expresión primaria"}))
        return {"expresion", donde +
                                 "falta un valor donde el compilador lo esperaba: ¿un "
                                 "operador o una coma de más, o un paréntesis sin cerrar?"};
    // Unknown errors give an empty type, which the caller skips.
    return {"", ""};
}

}  // namespace

// Scans the output once and stops after four hints; the count only grows with new hints, so
// unknown or repeated messages do not use up the limit. With soloAvisos, errors and linker
// messages are skipped before any snippet is read.
std::vector<std::string> pistasDelCompilador(const nucleo::Ejercicio& ejercicio,
                                             const std::string& salida, bool soloAvisos) {
    const std::vector<std::string> lineas = nucleo::lineasDe(salida);
    std::vector<std::string> r;
    std::set<std::string> dichas;
    for (std::size_t i = 0; i < lineas.size() && r.size() < 4; ++i) {
        Mensaje m;
        if (!leerMensaje(lineas[i], m)) continue;
        if (soloAvisos && m.clase != "aviso") continue;
        // The snippet and notes are read from the lines after index i, so the whole output is
        // split into lines first.
        m.marca = marcaDe(lineas, i, m.linea);
        m.abierta = llaveAbierta(lineas, i);
        // Una nota de la línea siguiente puede nombrar la cabecera que falta.
        std::string siguiente;
        // Up to three following lines are joined without separators; only cabeceraCitada reads
        // them, looking for «#include <...>».
        for (std::size_t j = i + 1; j < lineas.size() && j <= i + 3; ++j) siguiente += lineas[j];
        const auto [tipo, pista] = explicar(ejercicio, m, siguiente);
        // insert().second is false for a type already said, so a later message of the same kind
        // adds nothing even if its hint text differs.
        if (!tipo.empty() && dichas.insert(tipo).second) r.push_back(pista);
    }
    return r;
}

}  // namespace comprobador
