#pragma once

// Bytes held on the heap by the whole process at this moment.
long long heapVivo();
