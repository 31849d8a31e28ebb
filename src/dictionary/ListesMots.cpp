#include "ListesMots.h"

#include "core/Fichier.h"

#include <QString>

#include <exception>
#include <future>
#include <vector>

namespace {

std::array<std::unique_ptr<TMemoryStream>, NombreListesMots> Tampons;

// What reading one list gave: its bytes, or the error that stopped it.
struct ListeLue
{
    QByteArray Octets;
    std::exception_ptr Erreur;
};

// The lists opened by the last load whose bytes are not in their buffers yet, in index order
// from the first; and the read of them running on its own thread, if one was started.
std::vector<FichierEnLecture> Ouvertes;
std::future<std::vector<ListeLue>> LectureEnFond;

std::vector<ListeLue> Lire(std::vector<FichierEnLecture> fichiers)
{
    std::vector<ListeLue> lues(fichiers.size());
    for (size_t k = 0; k < fichiers.size(); ++k) {
        try {
            lues[k].Octets = fichiers[k].Lire();
        } catch (...) {
            lues[k].Erreur = std::current_exception();
            break;
        }
    }
    return lues;
}

// Puts what the last load read into the buffers, in index order; a read that failed raises its
// error there, once, and leaves the buffers after it as they were.
void Recevoir()
{
    if (!LectureEnFond.valid() && Ouvertes.empty())
        return;
    const std::vector<ListeLue> lues = LectureEnFond.valid() ? LectureEnFond.get() : Lire(std::move(Ouvertes));
    Ouvertes.clear();
    for (size_t k = 0; k < lues.size(); ++k) {
        if (lues[k].Erreur)
            std::rethrow_exception(lues[k].Erreur);
        // A buffer released by an earlier close is made again rather than used after release.
        if (!Tampons[k])
            Tampons[k] = std::make_unique<TMemoryStream>();
        Tampons[k]->Donnees = lues[k].Octets;
        Tampons[k]->Position = 0;
    }
}

} // namespace

QString NomListeMots(int longueur)
{
    return DossierListes::Nom() + u'/' + DossierListes::Liste(longueur);
}

TMemoryStream *ListeMots(int indice)
{
    Recevoir();
    return Tampons[indice].get();
}

void CreerListesMots()
{
    for (auto &tampon : Tampons)
        tampon = std::make_unique<TMemoryStream>();
}

void ChargerListesMots()
{
    // What an earlier load left unread is dropped (a read running is waited for): this one replaces it.
    LectureEnFond = {};
    Ouvertes.clear();
    for (int k = 0; k < NombreListesMots; ++k)
        Ouvertes.emplace_back(NomListeMots(k + LongueurMinimale));
}

void LireListesMotsEnFond()
{
    if (!LectureEnFond.valid() && !Ouvertes.empty())
        LectureEnFond = std::async(std::launch::async, Lire, std::move(Ouvertes));
    Ouvertes.clear();
}

void LibererListesMots()
{
    for (auto &tampon : Tampons)
        tampon.reset();
}
