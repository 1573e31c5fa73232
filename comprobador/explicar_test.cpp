// Las pistas de los errores más habituales, con lo que dice de verdad el compilador de la
// colección: cada fuente roto se compila en inglés y en español (donde GCC tiene sus mensajes
// traducidos), y la pista debe salir igual en los dos.
#include "explicar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>

#include "catalogo.h"
#include "proceso.h"

namespace {

namespace fs = std::filesystem;

// One broken source with the hint fragments expected from it.
struct Roto {
    // Label shown in the trace of each failing check, together with the language.
    const char* que;
    const char* fuente;
    std::vector<std::string> pistas;  // en orden; cada una, un trozo de la pista
    // With enlaza false the compile uses -fsyntax-only, so no linker message can appear.
    bool enlaza = false;              // el error es del enlazador: hay que enlazar
};

// Each entry is compiled twice, once per language, and must give the same hints; the
// missing-semicolon entries cover the three places marcaDe tells apart: the start, end and middle
// of a line.
const Roto kRotos[] = {
    {"un ; que falta",
     "#include <iostream>\nint main() {\n    int x = 3\n    std::cout << x;\n}\n",
     {"Falta un «;» al final de la instrucción anterior a la línea 4"}},
    {"un ; que falta antes de return",
     "int main() {\n    int x = 3;\n    x = x + 1\n    return x;\n}\n",
     {"Falta un «;» al final de la línea 3."}},
    {"un ; que falta tras un texto con tildes",
     "#include <iostream>\nint main() {\n    std::cout << \"número\"\n    return 0;\n}\n",
     {"Falta un «;» al final de la línea 3."}},
    {"un ; que falta en medio de la línea",
     "int main() { int a = 1 int b = 2; return a + b; }\n",
     {"Falta un «;» en la línea 1, antes de «int» (o, si la instrucción sigue, un operador"}},
    {"un << que falta",
     "#include <iostream>\nint main() {\n    std::cout << \"x\" std::endl;\n}\n",
     {"Falta un «;» en la línea 3, antes de «std» (o, si la instrucción sigue, un operador como "
      "«<<»)."}},
    {"el ; tras la llave de una clase",
     "struct Nodo {\n    int dato;\n}\nint main() {}\n",
     {"Falta un «;» al final de la línea 3."}},
    {"cout sin std ni include",
     "int main() {\n    cout << 1;\n}\n",
     {"En la línea 2, «cout» es de la biblioteca estándar: escríbelo std::cout y pon #include "
      "<iostream>"}},
    {"un nombre sin declarar",
     "int main() {\n    int total = 1;\n    return totl;\n}\n",
     {"En la línea 3, «totl» no está declarado"}},
    {"el include que falta",
     "int main() {\n    std::string s = \"a\";\n}\n",
     {"En la línea 2, std::string necesita su cabecera: pon #include <string>"}},
    {"una llave sin cerrar",
     "int main() {\n    if (true) {\n        return 1;\n}\n",
     {"Las llaves no cuadran: falta una «}» o sobra una"}},
    {"el if sin cerrar antes del else",
     "int main() {\n    int n = 1;\n    if (n < 0) {\n        n = 2;\n    else {\n        n = 3;\n "
     "   "
     "}\n}\n",
     {"En la línea 5, falta una «}» antes de «else»: la «{» de la línea 3 sigue abierta."}},
    {"un include mal escrito",
     "#include <iostrem>\nint main() {}\n",
     {"En la línea 1, no hay ninguna cabecera «iostrem»: ¿está bien escrito el #include?"}},
    {"void main", "void main() {\n}\n", {"main se declara int main()"}},
    {"un if que acaba en ; y su else",
     "int main() {\n    int a = 1;\n    if (a > 0);\n        a = 2;\n    else\n        a = 3;\n"
     "    return a;\n}\n",
     {"En la línea 3, el if acaba en «;» justo tras su condición",
      "En la línea 5, un else sin su if"}},
    {"= en una condición",
     "int main() {\n    int a = 1;\n    if (a = 2) return 1;\n    return c;\n}\n",
     {"En la línea 3, la condición asigna (=) en lugar de comparar (==).",
      "En la línea 4, «c» no está declarado"}},
    {"una llave de más", "int main() {\n    return 0;\n}\n}\n", {"Las llaves no cuadran"}},
    {"una cadena sin cerrar",
     "#include <iostream>\nint main() {\n    std::cout << \"hola;\n    return 0;\n}\n",
     {"En la línea 3, una cadena no se cierra"}},
    {"argumentos de menos",
     "int doble(int x) { return 2 * x; }\nint main() {\n    return doble();\n}\n",
     {"En la línea 3, la llamada a «doble» lleva menos argumentos"}},
    {"argumentos de más",
     "int doble(int x) { return 2 * x; }\nint main() {\n    return doble(1, 2);\n}\n",
     {"En la línea 3, la llamada a «doble» lleva más argumentos"}},
    {"un tipo que no encaja",
     "#include <string>\nint main() {\n    std::string s = 5;\n}\n",
     {"En la línea 3, un valor no es del tipo que se espera"}},
    {"un return sin valor",
     "int main() {\n    return;\n}\n",
     {"En la línea 2, un return sin valor"}},
    {"cin con <<",
     "#include <iostream>\nint main() {\n    int n;\n    std::cin << n;\n}\n",
     {"En la línea 4, cin se usa con >> y cout con <<"}},
    {"= en vez de ==",
     "int main() {\n    int a = 1;\n    if (a + 1 = 2) return 1;\n}\n",
     {"En la línea 3, se asigna (=) a algo que no es una variable"}},
    {"una variable dos veces",
     "int main() {\n    int a = 1;\n    int a = 2;\n}\n",
     {"En la línea 3, «a» se declara dos veces"}},
    {"sin main", "int doble(int x) { return 2 * x; }\n", {"Falta la función main"}, true},
    {"declarada y no definida",
     "int doble(int x);\nint main() {\n    return doble(1);\n}\n",
     {"«doble(int)» está declarada pero no definida"},
     true},
    {"dos errores distintos",
     "#include <iostream>\nint main() {\n    int x = 3\n    std::cout << \"x;\n}\n",
     {"En la línea 4, una cadena no se cierra", "Falta un «;»"}},
};

// Skips when the configured compiler's name contains "clang"; otherwise every source is compiled
// in parallel and its hints checked.
TEST(Explicar, CadaErrorHabitualTieneSuPistaEnLosDosIdiomas) {
    // Las pistas leen los mensajes de GCC, el compilador de las entregas.
    if (std::string(EJ_COMPILADOR).find("clang") != std::string::npos)
        GTEST_SKIP() << "las pistas son de los mensajes de GCC";
    // The exercise only feeds the signatures that delEjercicio appends; the first one in the
    // catalogue is enough.
    const nucleo::Ejercicio& ejercicio = nucleo::ejercicios().front();
    // The process id in the folder name keeps two runs of the test from sharing files.
    const fs::path carpeta = fs::temp_directory_path() / ("explicar-" + std::to_string(getpid()));
    fs::create_directories(carpeta);
    // Cada fuente en su carpeta, y todas las compilaciones a la vez.
    struct Compilacion {
        // Points into the static kRotos array, which outlives every compile.
        const Roto* roto;
        std::string idioma;
        std::future<nucleo::Resultado> resultado;
    };
    std::vector<Compilacion> compilaciones;
    for (std::size_t i = 0; i < std::size(kRotos); ++i) {
        // Each source gets its own folder, so its two compiles only share its own roto.cpp.
        const fs::path propia = carpeta / std::to_string(i);
        fs::create_directories(propia);
        // The temporary ofstream is flushed and closed at the end of the statement, before any
        // compile starts.
        std::ofstream(propia / "roto.cpp") << kRotos[i].fuente;
        // The first environment gives untranslated English messages; the second asks for Spanish
        // through LANGUAGE with a UTF-8 locale.
        for (const std::vector<std::string>& idioma :
             {std::vector<std::string>{"LC_ALL=C"},
              std::vector<std::string>{"LC_ALL=C.UTF-8", "LANGUAGE=es"}}) {
            nucleo::Opciones o;
            // idioma.back(), "LC_ALL=C" or "LANGUAGE=es", names the output file, so the two
            // concurrent compiles in one folder write different files.
            o.argumentos = {"-std=c++17", "-Wall", "-Wextra",
                            "roto.cpp",   "-o",    idioma.back() + ".out"};
            // -fsyntax-only stops before linking for every source not marked enlaza.
            if (!kRotos[i].enlaza) o.argumentos.push_back("-fsyntax-only");
            o.directorio = propia.string();
            o.entorno = idioma;
            o.unirSalidas = true;
            // std::launch::async starts each compile on its own thread at once; o is captured by
            // value, so each task owns its copy of the options while the loop goes on.
            compilaciones.push_back({&kRotos[i], idioma.back(), std::async(std::launch::async, [o] {
                                         return nucleo::ejecutar(EJ_COMPILADOR, "", o);
                                     })});
        }
    }
    // Results are read in the order the compiles were started; get() blocks until that one ends.
    for (Compilacion& c : compilaciones) {
        SCOPED_TRACE(std::string(c.roto->que) + " con " + c.idioma);
        const nucleo::Resultado r = c.resultado.get();
        // Every source is broken, so a zero exit status means the compiler accepted it.
        EXPECT_NE(r.estado, 0) << r.salida;
        // Cada fuente con lo suyo: uno que falla no esconde los demás.
        const std::vector<std::string> pistas =
            comprobador::pistasDelCompilador(ejercicio, r.salida);
        // Extra hints are allowed; fewer than expected fail here, and the loop below only checks
        // the ones present.
        EXPECT_GE(pistas.size(), c.roto->pistas.size()) << r.salida;
        // Each expected fragment must appear in the hint at the same position, so the order of
        // hints matters.
        for (std::size_t i = 0; i < c.roto->pistas.size() && i < pistas.size(); ++i)
            EXPECT_NE(pistas[i].find(c.roto->pistas[i]), std::string::npos) << pistas[i] << "\n"
                                                                            << r.salida;
    }
    // Only EXPECT checks come before, so the folder is removed even when some fail.
    fs::remove_all(carpeta);
}

// Un programa que compila solo tiene pistas de sus avisos: el return que falta.
TEST(Explicar, UnAvisoDeReturnQueFaltaTieneSuPista) {
    const std::string avisos =
        "f.cpp:1:36: warning: control reaches end of non-void function [-Wreturn-type]\n"
        "f.cpp:3:9: warning: unused variable 'x' [-Wunused-variable]\n";
    // Passing true makes pistasDelCompilador read warnings only.
    const std::vector<std::string> pistas =
        comprobador::pistasDelCompilador(nucleo::ejercicios().front(), avisos, true);
    ASSERT_EQ(pistas.size(), 1u);
    EXPECT_NE(pistas[0].find("En la línea 1, una función que devuelve un valor puede acabar sin "
                             "return"),
              std::string::npos);
}

}  // namespace
