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
