/*
 * Helpers for the checker tests: they find exercise paths through the catalogue, run the checker
 * binary with its own TMPDIR and working directory, read the "N de M" count from the last line of
 * its report, and look in /proc and the temporary folders for anything a run left behind.
 */
#include "apoyo.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "catalogo.h"

namespace apoyo {

std::string carpeta(const std::string& programa) {
    return nucleo::buscarEjercicio(programa)->carpeta;
}

std::string solucion(const std::string& programa) {
    const nucleo::Ejercicio& e = *nucleo::buscarEjercicio(programa);
    // A Carpeta-form exercise gives the solucion folder itself; any other gets the file, e.g.
    // "fixedsquare" gives carpeta + "/solucion/fixedsquare.cpp".
    return e.carpeta + "/solucion" +
           (e.forma == nucleo::Forma::Carpeta ? "" : "/" + programa + ".cpp");
}

std::string conError(const std::string& programa, const std::string& archivo) {
    return carpeta(programa) + "/errores/" + archivo;
}

Temporal::Temporal() {
    std::string plantilla = (fs::temp_directory_path() / "prueba-comprobador-XXXXXX").string();
    ruta = mkdtemp(plantilla.data());
    // Others' execute bit lets the sandbox's unprivileged user pass through this folder.
    fs::permissions(ruta, fs::perms::others_exec, fs::perm_options::add);
}

Temporal::~Temporal() {
    std::error_code ec;
    fs::remove_all(ruta, ec);
}

nucleo::Resultado practica(const std::vector<std::string>& argumentos, const fs::path& tmp,
                           const fs::path& desde) {
    nucleo::Opciones o;
    o.argumentos = argumentos;
    o.limite = std::chrono::seconds(240);
    o.entorno = {"TMPDIR=" + tmp.string(), "NO_COLOR=1"};
    o.directorio = desde.string();
    return nucleo::ejecutar(EJ_COMPROBADOR, "", o);
}

std::string ultimaLinea(const std::string& texto) {
    std::string t = texto;
    while (!t.empty() && t.back() == '\n') t.pop_back();
    // Trailing newlines go first so a final "\n" does not yield an empty line; with no newline
    // left, rfind gives npos, npos + 1 wraps to 0, and the whole text is returned.
    return t.substr(t.rfind('\n') + 1);
}

std::pair<int, int> cuenta(const std::string& salida) {
    std::istringstream ultima(ultimaLinea(salida));
    // Different defaults mean an unparsed line never has bien == total; "7 de 9 comprobaciones
    // correctas" gives {7, 9}.
    int bien = -1, total = -2;
    std::string de;
    ultima >> bien >> de >> total;
    return {bien, total};
}

bool vacia(const fs::path& carpeta) { return fs::is_empty(carpeta); }

int procesosDesde(const fs::path& carpeta, bool matarlos) {
    int n = 0;
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::error_code ec;
        const std::string exe = fs::read_symlink(e.path() / "exe", ec).string();
        if (ec) continue;
        // rfind from position 0 is a prefix test on the executable's path.
        if (exe.rfind(carpeta.string(), 0) == 0) {
            ++n;
            // Uno que se escapó no sigue gastando la máquina después de la prueba.
            const std::string pid = e.path().filename().string();
            // Only all-digit /proc entries are process numbers.
            if (matarlos && pid.find_first_not_of("0123456789") == std::string::npos)
                kill(std::stoi(pid), SIGKILL);
        } else if (exe.rfind("/tmp/entrega/", 0) == 0) {
            // Si el proceso termina mientras se lee, rdbuf() deja el flujo en error, sin
            // excepción.
            std::ifstream montajes(e.path() / "mountinfo");
            std::ostringstream texto;
            texto << montajes.rdbuf();
            // A process run from /tmp/entrega/ counts when its mount table names the folder.
            if (texto.str().find(carpeta.string()) != std::string::npos) ++n;
        }
    }
    return n;
}

std::string leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream texto;
    texto << f.rdbuf();
    return texto.str();
}

}  // namespace apoyo
