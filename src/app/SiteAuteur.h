#pragma once

// What "Site Auteur" opens, a build setting for packagers (CARRIX_SITE_AUTEUR): a web address, or
// a file of the working folder with an optional "#place" in it.
extern const char *const SiteAuteur;
