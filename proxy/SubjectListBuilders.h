#pragma once

#include "proxy/SubjectList.h"

class CObserver;
class CPrxFile;
class CPrxFileBrowser;

// Rebuilds a screen's subject list from a container mirror: the observer
// leaves every listed subject, the list empties, and the container's items
// are listed and observed in order while the limit allows. Nothing happens
// without a list or a container.

// The entries of the file browser.
void SubjectListBuild(CObserver* observer, CSubjectList<CPrxFile>* list, CPrxFileBrowser* browser);

class CPrxPersManager;
class CPrxPersManufacturer;
class CPrxPersMode;
class CPrxPersModel;

// Every manufacturer of the personality library.
void SubjectListBuildManufacturer(CObserver* observer, CSubjectList<CPrxPersManufacturer>* list,
                                  CPrxPersManager* manager);
// Every model, manufacturer by manufacturer.
void SubjectListBuildModel(CObserver* observer, CSubjectList<CPrxPersModel>* list, CPrxPersManager* manager);
// Every mode of every model, manufacturer by manufacturer.
void SubjectListBuildMode(CObserver* observer, CSubjectList<CPrxPersMode>* list, CPrxPersManager* manager);
