// El ejecutor en Linux (y macOS): vfork (fork en macOS) y execve con el programa en un grupo de
// procesos propio, que se mata entero; tuberías no bloqueantes que se vigilan con poll.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "proceso.h"
#include "proceso_plataforma.h"

#ifdef __linux__
#include "aislamiento.h"
#include "lanzadera.h"
#endif

extern char** environ;

namespace nucleo {

namespace {

// Los grupos de procesos en marcha, para que el manejador de Ctrl+C los mate: un arreglo fijo
// de atómicos, que se puede leer dentro de una señal.
constexpr int kMaximoEnMarcha = 64;
std::atomic<pid_t> enMarcha[kMaximoEnMarcha];

void apuntar(pid_t pid) {
    for (auto& hueco : enMarcha) {
        pid_t libre = 0;
        if (hueco.compare_exchange_strong(libre, pid)) return;
    }
}

void borrarApunte(pid_t pid) {
    for (auto& hueco : enMarcha) {
        pid_t este = pid;
        if (hueco.compare_exchange_strong(este, 0)) return;
    }
}

void cerrar(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

void noBloqueante(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Entorno heredado con las variables de `extra` añadidas o sustituidas.
std::vector<std::string> entornoCon(const std::vector<std::string>& extra) {
    Opciones o;
    for (char** e = environ; *e != nullptr; ++e) o.entorno.push_back(*e);
    for (const std::string& x : extra) o.poner(x);
    return o.entorno;
}

// Lee lo que haya en fd y lo añade a destino; cierra fd al llegar al final. Lee como mucho
// unos pocos MiB por llamada, para volver al bucle aunque el programa no pare de escribir.
void leerDisponible(int& fd, std::string& destino) {
    char bloque[65536];
    for (int vueltas = 0; vueltas < 64; ++vueltas) {
        ssize_t n = read(fd, bloque, sizeof bloque);
        if (n > 0) {
            destino.append(bloque, static_cast<size_t>(n));
        } else if (n == 0) {
            cerrar(fd);
            return;
        } else if (errno == EINTR) {
            continue;
        } else {
            if (errno != EAGAIN && errno != EWOULDBLOCK) cerrar(fd);
            return;
        }
    }
}

// ¿Ha terminado el proceso? No lo recoge (WNOWAIT): mientras siga sin recoger, su número
// no se reutiliza y matar su grupo de procesos no puede alcanzar a otro.
bool haTerminadoPid(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

#ifdef __linux__
// Suma en `ticks` la CPU del proceso `pid` y de sus descendientes, con la de los hijos que ya
// recogieron (campos 14 a 17 de /proc/<pid>/stat), y en `paginas` su memoria residente (el
// segundo campo de /proc/<pid>/statm; la del propio `pid`, solo si `conEl`), y sigue por sus
// hijos, los de cada hilo en /proc/<pid>/task/<hilo>/children. Un proceso que termina a medias
// se salta: ya no gasta.
void medirArbol(const std::string& pid, long long& ticks, long long& paginas, bool& enMarcha,
                bool conEl, int profundidad) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string linea;
    if (profundidad > 64 || !std::getline(stat, linea)) return;
    // El nombre, entre paréntesis, puede llevar espacios: los campos siguen al último ')'.
    const std::size_t cierre = linea.rfind(')');
    if (cierre == std::string::npos) return;
    std::istringstream campos(linea.substr(cierre + 1));
    std::string campo;
    for (int i = 3; i <= 17 && campos >> campo; ++i) {
        // El estado: R espera turno o calcula; D espera al disco (cargar su programa, por
        // ejemplo). Ninguno de los dos es quedarse parado.
        if (i == 3 && (campo == "R" || campo == "D")) enMarcha = true;
        if (i >= 14) ticks += std::atoll(campo.c_str());
    }
    if (conEl) {
        std::ifstream statm("/proc/" + pid + "/statm");
        long long total = 0, residente = 0;
        if (statm >> total >> residente) paginas += residente;
    }
    std::error_code ec;
    for (const auto& hilo : std::filesystem::directory_iterator("/proc/" + pid + "/task", ec)) {
        std::ifstream hijos(hilo.path() / "children");
        for (std::string hijo; hijos >> hijo;)
            medirArbol(hijo, ticks, paginas, enMarcha, true, profundidad + 1);
    }
}
#endif

}  // namespace

namespace plataforma {

std::chrono::milliseconds holguraDeArranque() { return std::chrono::milliseconds(0); }

void apuntarEnMarcha(int pid) { apuntar(pid); }
void borrarDeEnMarcha(int pid) { borrarApunte(pid); }

struct Programa::Datos {
    pid_t pid = -1;
    int entrada = -1, salida = -1, errores = -1;
    bool enBwrap = false;  // lanzado con su propio bwrap
#ifdef __linux__
    // Lanzado en una lanzadera: `pid` es el de su guardián (que no es hijo de este proceso).
    Lanzadera* lanzadera = nullptr;
    std::uint32_t id = 0;
    bool terminado = false;
    Lanzadera::Fin fin;
    bool comprobarFin() {
        if (!terminado) terminado = lanzadera->esperar(id, std::chrono::milliseconds(0), fin);
        return terminado;
    }
    // Si sigue en marcha, su guardián lo mata con todo lo que lanzó (SIGTERM) y lo dice
    // enseguida; si no (lo mató su propio programa y no pudo avisar), la lanzadera a los
    // 100 ms.
    void acabar() {
        if (comprobarFin()) return;
        kill(pid, SIGTERM);
        for (int i = 0; i < 100 && !terminado; ++i) {
            terminado = lanzadera->esperar(id, std::chrono::milliseconds(100), fin);
        }
        if (!terminado) {
            terminado = true;
            fin = Lanzadera::Fin{};
            fin.estado = SIGKILL;
        }
    }
#endif
};

Programa::Programa(const std::string& ruta, const Opciones& opciones) : d_(new Datos) {
    static const bool sigpipeIgnorada = [] {
        std::signal(SIGPIPE, SIG_IGN);  // escribir a un programa que ya terminó da EPIPE
        return true;
    }();
    (void)sigpipeIgnorada;

#ifndef __linux__
    if (opciones.aislamiento != nullptr) {
        throw std::runtime_error("El aislamiento con bubblewrap solo está en Linux.");
    }
#endif
    std::vector<std::string> orden = {ruta};
    orden.insert(orden.end(), opciones.argumentos.begin(), opciones.argumentos.end());

    int entrada[2], salida[2], errores[2] = {-1, -1};
    if (pipe2(entrada, O_CLOEXEC) != 0 || pipe2(salida, O_CLOEXEC) != 0 ||
        (!opciones.unirSalidas && pipe2(errores, O_CLOEXEC) != 0)) {
        throw std::runtime_error("pipe2: " + std::string(std::strerror(errno)));
    }
    const auto quedarseCon = [&](pid_t pid) {
        close(entrada[0]);
        close(salida[1]);
        if (errores[1] >= 0) close(errores[1]);
        d_->pid = pid;
        d_->entrada = entrada[1];
        d_->salida = salida[0];
        d_->errores = errores[0];
        noBloqueante(d_->entrada);
        noBloqueante(d_->salida);
        if (d_->errores >= 0) noBloqueante(d_->errores);
    };

    // Dentro del aislamiento, la orden corre con un entorno limpio (más las variables pedidas):
    // en la lanzadera de la entrega si tiene una, si no en un bwrap propio. Fuera, con el
    // entorno heredado.
    std::vector<std::string> entorno;
#ifdef __linux__
    std::optional<OrdenAislada> ordenAislada;
    if (opciones.aislamiento != nullptr) {
        Aislamiento a = *opciones.aislamiento;
        a.entorno.insert(a.entorno.end(), opciones.entorno.begin(), opciones.entorno.end());
        if (a.lanzadera != nullptr) {
            // Con carpetaSoloLectura, HOME y PWD los pone el guardián: los de su carpeta propia.
            std::vector<std::string> dentro = entornoAislado(a);
            dentro.push_back(std::string("PWD=") + kCarpetaDentro);
            const int flujos[3] = {entrada[0], salida[1],
                                   opciones.unirSalidas ? salida[1] : errores[1]};
            Lanzadera::Pedido pedido;
            pedido.memoria = a.sanitizadores ? 0 : a.memoria;
            pedido.contarCls = opciones.contarCls;
            pedido.carpetaPropia = a.carpetaSoloLectura;
            pid_t guardian = -1;
            if (a.lanzadera->lanzar(orden, dentro, pedido, flujos, d_->id, guardian)) {
                d_->lanzadera = a.lanzadera;
                quedarseCon(guardian);
                return;
            }
            // Si la lanzadera ya no está, en un bwrap propio, como siempre.
        }
        ordenAislada.emplace(a, orden);
        orden = ordenAislada->argv();
        entorno = entornoCon({});
        d_->enBwrap = true;
    }
#endif
    if (opciones.aislamiento == nullptr) entorno = entornoCon(opciones.entorno);
    std::vector<char*> envp;
    for (std::string& v : entorno) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& a : orden) argv.push_back(a.data());
    argv.push_back(nullptr);

    // En Linux, vfork y no fork: el hijo no copia las tablas de memoria de este proceso (grande
    // y con hilos), que costaba más que lanzar el propio programa, y lo que escribiera el padre
    // mientras no falla página a página. El hijo comparte la memoria hasta execve: solo hace
    // llamadas al sistema, y ningún manejador de señales de este proceso debe correr en él (el de
    // Ctrl+C mataría los programas y borraría la carpeta temporal): todas bloqueadas hasta que el
    // hijo devuelve las atrapadas a su acción normal.
    sigset_t todas, mascara;
    sigfillset(&todas);
    pthread_sigmask(SIG_SETMASK, &todas, &mascara);
#ifdef __linux__
    const pid_t padre = getpid();
    const pid_t pid = vfork();
#else
    const pid_t pid = fork();
#endif
    if (pid == 0) {
        for (int s = 1; s < NSIG; ++s) {
            struct sigaction actual {};
            if (sigaction(s, nullptr, &actual) != 0 || actual.sa_handler == SIG_DFL ||
                actual.sa_handler == SIG_IGN)
                continue;
            struct sigaction normal {};
            normal.sa_handler = SIG_DFL;
            sigaction(s, &normal, nullptr);
        }
        // Grupo de procesos propio (para matar también lo que lance con system), SIGPIPE con
        // su acción normal y los tres flujos conectados a las tuberías.
        setpgid(0, 0);
        if (!opciones.directorio.empty() && chdir(opciones.directorio.c_str()) != 0) _exit(127);
        signal(SIGPIPE, SIG_DFL);
        dup2(entrada[0], 0);
        dup2(salida[1], 1);
        dup2(opciones.unirSalidas ? salida[1] : errores[1], 2);
#ifdef __linux__
        if (ordenAislada.has_value() && !ordenAislada->prepararHijo()) _exit(126);
        // Sin aislamiento, nada más lo mata si este proceso muere de golpe (Ctrl+C mientras otro
        // hilo lo estaba lanzando, después de que el manejador matara los que ya estaban en
        // marcha): muere con él. En el aislamiento lo hace bubblewrap (--die-with-parent).
        if (!ordenAislada.has_value() &&
            (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != padre))
            _exit(127);
#endif
        pthread_sigmask(SIG_SETMASK, &mascara, nullptr);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    const int error = errno;
    if (pid < 0) {
        pthread_sigmask(SIG_SETMASK, &mascara, nullptr);
        throw std::runtime_error("fork: " + std::string(std::strerror(error)));
    }
    setpgid(pid, pid);  // también desde aquí: el grupo existe antes de que haga falta matarlo
    // Apuntado antes de que este hilo pueda atender un Ctrl+C: el manejador lo encuentra.
    apuntar(pid);
    pthread_sigmask(SIG_SETMASK, &mascara, nullptr);
    quedarseCon(pid);
}

Programa::~Programa() {
    cerrarFlujos();
#ifdef __linux__
    if (d_->lanzadera != nullptr) {
        if (d_->pid > 0) {
            d_->acabar();
            d_->lanzadera->olvidar(d_->id);
        }
        return;
    }
#endif
    if (d_->pid > 0) {
        // Solo si no se recogió (una excepción a medias): que no quede nada en marcha.
        matar();
        while (waitpid(d_->pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        borrarApunte(d_->pid);
    }
}

bool Programa::leyendo() const { return d_->salida >= 0 || d_->errores >= 0; }
bool Programa::salidaAbierta() const { return d_->salida >= 0; }
bool Programa::entradaAbierta() const { return d_->entrada >= 0; }

bool Programa::esperar(std::chrono::milliseconds espera, bool escribiendo, std::string& salida,
                       std::string& errores) {
    pollfd fds[3];
    int n = 0;
    if (d_->salida >= 0) fds[n++] = {d_->salida, POLLIN, 0};
    if (d_->errores >= 0) fds[n++] = {d_->errores, POLLIN, 0};
    if (escribiendo) fds[n++] = {d_->entrada, POLLOUT, 0};
    if (poll(fds, static_cast<nfds_t>(n), static_cast<int>(espera.count())) < 0 && errno != EINTR) {
        return false;
    }
    if (d_->salida >= 0) leerDisponible(d_->salida, salida);
    if (d_->errores >= 0) leerDisponible(d_->errores, errores);
    return true;
}

bool Programa::escribir(std::string& pendiente) {
    ssize_t w = write(d_->entrada, pendiente.data(), pendiente.size());
    if (w > 0) {
        pendiente.erase(0, static_cast<size_t>(w));
    } else if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        return false;
    }
    return true;
}

void Programa::cerrarEntrada() { cerrar(d_->entrada); }

void Programa::leerLoQueQuede(std::string& salida, std::string& errores) {
    if (d_->salida >= 0) leerDisponible(d_->salida, salida);
    if (d_->errores >= 0) leerDisponible(d_->errores, errores);
}

void Programa::cerrarFlujos() {
    cerrar(d_->entrada);
    cerrar(d_->salida);
    cerrar(d_->errores);
}

bool Programa::haTerminado() {
#ifdef __linux__
    if (d_->lanzadera != nullptr) return d_->comprobarFin();
#endif
    return haTerminadoPid(d_->pid);
}

Medida Programa::medir() {
#ifdef __linux__
    // Sin la lista de hijos (un núcleo compilado sin ella) no se ve lo que lanzó, como el
    // programa dentro del aislamiento: entonces no se mide.
    static const bool conHijos =
        access(("/proc/self/task/" + std::to_string(getpid()) + "/children").c_str(), R_OK) == 0;
    if (!conHijos) return {};
    long long ticks = 0, paginas = 0;
    // La memoria del guardián o de bwrap no es del programa.
    const bool esElPrograma = d_->lanzadera == nullptr && !d_->enBwrap;
    Medida m;
    medirArbol(std::to_string(d_->pid), ticks, paginas, m.enMarcha, esElPrograma, 0);
    static const long porSegundo = sysconf(_SC_CLK_TCK);
    static const long pagina = sysconf(_SC_PAGESIZE);
    if (porSegundo > 0) m.cpu = std::chrono::milliseconds(ticks * 1000 / porSegundo);
    if (pagina > 0) m.memoria = paginas * pagina;
    return m;
#else
    return {};
#endif
}

// El grupo entero: el programa y lo que haya lanzado.
void Programa::matar() {
#ifdef __linux__
    if (d_->lanzadera != nullptr) {
        // Su guardián mata el programa y todo lo que lanzó.
        if (d_->pid > 0 && !d_->comprobarFin()) kill(d_->pid, SIGTERM);
        return;
    }
#endif
    kill(-d_->pid, SIGKILL);
    kill(d_->pid, SIGKILL);
}

bool Programa::esperarFin(Reloj::time_point fin) {
#ifdef __linux__
    if (d_->lanzadera != nullptr) {
        while (!d_->comprobarFin()) {
            if (Reloj::now() >= fin) {
                d_->acabar();
                return false;
            }
            usleep(1000);
        }
        return true;
    }
#endif
    // Espera a que el programa termine, sin recogerlo todavía.
    while (!haTerminadoPid(d_->pid)) {
        if (Reloj::now() >= fin) {
            matar();
            siginfo_t info{};
            while (waitid(P_PID, static_cast<id_t>(d_->pid), &info, WEXITED | WNOWAIT) != 0 &&
                   errno == EINTR) {
            }
            return false;
        }
        usleep(1000);
    }
    return true;
}

void Programa::recoger(Resultado& r) {
#ifdef __linux__
    if (d_->lanzadera != nullptr) {
        // Cuando el guardián avisa, ya no queda nada de lo que lanzó.
        d_->acabar();
        d_->lanzadera->olvidar(d_->id);
        d_->pid = -1;
        r.cpu = std::max(r.cpu, std::chrono::milliseconds(d_->fin.cpu));
        r.llamadasCls = d_->fin.llamadasCls;
        if (WIFEXITED(d_->fin.estado)) r.estado = WEXITSTATUS(d_->fin.estado);
        if (WIFSIGNALED(d_->fin.estado)) r.senal = WTERMSIG(d_->fin.estado);
        return;
    }
#endif
    // Lo que quede de su grupo (procesos lanzados que siguen vivos) se mata; después se
    // recoge el programa.
    kill(-d_->pid, SIGKILL);
    int estado = 0;
    rusage uso{};
    while (wait4(d_->pid, &estado, 0, &uso) < 0 && errno == EINTR) {
    }
    borrarApunte(d_->pid);
    d_->pid = -1;
    // La del programa y la de los hijos que recogió. La de lo que corre dentro de bwrap no
    // llega aquí: de eso vale lo medido mientras corría.
    const auto ms = [](const timeval& t) {
        return std::chrono::milliseconds(static_cast<long long>(t.tv_sec) * 1000 +
                                         t.tv_usec / 1000);
    };
    r.cpu = std::max(r.cpu, ms(uso.ru_utime) + ms(uso.ru_stime));
    if (WIFEXITED(estado)) r.estado = WEXITSTATUS(estado);
    if (WIFSIGNALED(estado)) r.senal = WTERMSIG(estado);
    // bwrap termina con 128 + la señal que terminó su orden: se juzga como esa señal.
    if (d_->enBwrap && r.estado > 128 && r.estado < 128 + NSIG) {
        r.senal = r.estado - 128;
        r.estado = -1;
    }
}

}  // namespace plataforma

namespace {

// La carpeta que se borra al interrumpir, con su orden de borrado ya preparada: dentro del
// manejador no se puede reservar memoria.
char carpetaAlInterrumpir[4096];

extern "C" void alInterrumpir(int senal) {
    for (auto& hueco : enMarcha) {
        const pid_t pid = hueco.load();
        if (pid > 0) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
        }
    }
    if (carpetaAlInterrumpir[0] != '\0') {
        const pid_t yo = getpid();
        char orden[] = "sh";
        char opcion[] = "-c";
        char guion[] =
            "for i in 1 2 3 4 5 6 7 8 9 10; do rm -rf \"$0\"; [ -e \"$0\" ] || exit 0; "
            "sleep 0.1; done";
        char* argv[] = {orden, opcion, guion, carpetaAlInterrumpir, nullptr};
        char ruta[] = "PATH=/usr/bin:/bin";
        char* envp[] = {ruta, nullptr};
        // Se borra ya, y otra vez cuando este proceso ha muerto: hasta entonces otro de sus hilos
        // (o un compilador que aún no había muerto del todo) puede volver a escribir en ella. Lo
        // segundo lo hace un hijo en su propia sesión (nada que mate este grupo lo alcanza) que
        // espera a quedarse huérfano.
        const pid_t limpiador = fork();
        if (limpiador == 0) {
            setsid();
            struct sigaction ignorar {};
            ignorar.sa_handler = SIG_IGN;
            for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &ignorar, nullptr);
            const timespec pausa{0, 10 * 1000 * 1000};
            for (int i = 0; i < 500 && getppid() == yo; ++i) nanosleep(&pausa, nullptr);
            execve("/bin/sh", argv, envp);
            _exit(127);
        }
        const pid_t rm = fork();
        if (rm == 0) {
            execve("/bin/sh", argv, envp);
            _exit(127);
        }
        if (rm > 0) {
            while (waitpid(rm, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
    signal(senal, SIG_DFL);
    raise(senal);
}

#ifdef __linux__
std::string leerArchivo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream texto;
    texto << f.rdbuf();
    return texto.str();
}
#endif

}  // namespace

CarpetaTemporal::CarpetaTemporal(const std::string& prefijo, const std::string& base) {
    std::error_code ec;
    const std::filesystem::path donde =
        base.empty() ? std::filesystem::temp_directory_path(ec) : std::filesystem::path(base);
    std::string plantilla = (donde / (prefijo + "-XXXXXX")).string();
    if (mkdtemp(plantilla.data()) != nullptr) ruta_ = plantilla;
}

CarpetaTemporal::~CarpetaTemporal() {
    if (ruta_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
}

bool enWine() { return false; }

void limpiarAlInterrumpir(const std::string& carpeta) {
    if (carpeta.size() < sizeof carpetaAlInterrumpir) {
        std::memcpy(carpetaAlInterrumpir, carpeta.c_str(), carpeta.size() + 1);
    }
    struct sigaction accion {};
    accion.sa_handler = alInterrumpir;
    sigemptyset(&accion.sa_mask);
    for (int senal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&accion.sa_mask, senal);
    for (int senal : {SIGINT, SIGTERM, SIGHUP}) sigaction(senal, &accion, nullptr);
}

#ifdef __linux__

void adoptarHuerfanos() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

void recogerHuerfanos() {
    const std::string yo = std::to_string(getpid());
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        bool quedan = false;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator("/proc", ec)) {
            const std::string stat = leerArchivo((e.path() / "stat").string());
            const std::size_t cierre = stat.rfind(')');
            if (cierre == std::string::npos) continue;
            std::istringstream campos(stat.substr(cierre + 2));
            std::string estado, padre;
            campos >> estado >> padre;
            if (padre != yo) continue;
            kill(std::atoi(e.path().filename().c_str()), SIGKILL);
            quedan = true;
        }
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        if (!quedan) return;
        usleep(10000);
    }
}

#else

// Sin PR_SET_CHILD_SUBREAPER ni /proc: lo que se escapa de su grupo no vuelve a este proceso, y
// los hijos propios ya los recoge cada ejecución.
void adoptarHuerfanos() {}
void recogerHuerfanos() {}

#endif

}  // namespace nucleo
