local estate = import 'estates.libsonnet';

estate(3) + estate(4)
