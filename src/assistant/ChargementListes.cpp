#include "ChargementListes.h"

#include "core/DossierListes.h"
#include "core/Fichier.h"
#include "dictionary/DictionnaireRecherche.h"
#include "dictionary/IndexMots.h"
#include "dictionary/NotesMots.h"

#include <QDir>
#include <QFileInfo>

void ChargerListesPrincipales(const QString &dossier, IndexMots &index, const QHash<QByteArray, int> *mesMots)
{
    // Raises the error of a notes file that exists but cannot be read; a missing one is no error.
    QByteArray texte;
    if (QFileInfo::exists(QDir(dossier).filePath(DossierListes::Notes())))
        texte = LireFichier(QDir(dossier).filePath(DossierListes::Notes()), NotesMots::TailleMaximale);
    DictionnaireRecherche::NotesDesListes notes(texte);
    for (int longueur = IndexMots::LongueurMinimum; longueur <= IndexMots::LongueurMaximum; ++longueur) {
        // The index leaves out what is not a word of capitals A–Z.
        DictionnaireRecherche::AjouterListe(index, LireFichier(QDir(dossier).filePath(DossierListes::Liste(longueur))),
                                            IndexMots::Principale, &notes, IndexMots::NoteParDefaut, mesMots);
    }
    DictionnaireRecherche::AjouterMesMots(index, mesMots);
    index.Terminer();
}
